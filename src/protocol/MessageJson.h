#pragma once

#include "protocol/Codec.h"
#include "protocol/Opcodes.h"

namespace kestrova {

// A message's payload as JSON that is safe to log: secret members, one-time codes and session tokens appear as "***".
// These never throw; a payload that does not decode is described by its size and the reason, as a JSON text.
QString RequestJson(Opcodes opcode, QByteArrayView payload, JsonStyle style = JsonStyle::Compact);
QString AnswerJson(Opcodes opcode, QByteArrayView payload, JsonStyle style = JsonStyle::Compact);
QString ErrorJson(Opcodes opcode, QByteArrayView payload);
// Whether such JSON describes a payload that did not decode.
bool IsUndecodableJson(const QString& json);
// Why an answer's payload, or its error's where it carries one, does not decode as that of its opcode; nothing when
// it does.
std::optional<QString> WhyUndecodable(Opcodes opcode, bool hasError, QByteArrayView payload);

} // namespace kestrova
