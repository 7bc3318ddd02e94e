#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <string_view>

// What a log shows in place of a secret or a personal datum. What is masked is said once: a record marks its members
// (`Secret(member)`, Record.h), MessageJson.cpp names the messages whose payload is a bare secret, and a document
// passed on whole is masked by the names of its members: those of the records' secret members, and a few of the
// analytics' own documents.
namespace kestrova::Masking {

inline constexpr QStringView Mask = u"***";

bool IsSecretName(std::string_view name);

// The document with the value of every member so named masked, at any depth; a null stays null.
nlohmann::ordered_json Masked(nlohmann::ordered_json document);

} // namespace kestrova::Masking
