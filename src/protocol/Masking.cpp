/*
 * Decides which member names are secret and masks their values throughout a JSON document. The
 * names come from the text of the records' own member lists, joined with a few fixed ones, and are
 * gathered once, on first use. Masked then walks the document and asks IsSecretName about each
 * member. Because the match is by name alone, a name that is secret in one record is masked
 * wherever it occurs.
 */
#include "protocol/Masking.h"

#include "protocol/AllRecords.h"
#include "protocol/RecordList.h"

#include <nlohmann/json.hpp>

#include <set>

namespace kestrova::Masking {
namespace {

// The members of the analytics' documents that carry what the records keep secret under other names.
constexpr std::string_view DocumentSecrets[] = {"partner_card_number", "client_ip"};

// The names within "Secret(...)" in a record's list of members.
void AddSecretNames(std::string_view keyNames, std::set<std::string, std::less<>>& names)
{
    // The search works on the source text that WIRE_RECORD turned into a string. In "id,
    // Secret(email), Gap<2>" the marker is found at 4, the name starts at 11 and the bracket
    // closes at 16, which yields "email". The marker must be written just so, with no space before
    // the bracket. A `Personal(...)` member does not match and its name is not added.
    constexpr std::string_view Marker = "Secret(";
    for (auto at = keyNames.find(Marker); at != std::string_view::npos; at = keyNames.find(Marker, at)) {
        at += Marker.size();
        names.emplace(keyNames.substr(at, keyNames.find(')', at) - at));
    }
}

// The transparent comparison lets IsSecretName look up a string_view without building a string.
const std::set<std::string, std::less<>>& SecretNames()
{
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> all(std::begin(DocumentSecrets), std::end(DocumentSecrets));
#define KESTROVA_ADD_SECRET_NAMES(Name) AddSecretNames(Name::KeyNames, all);
        // Expands to one AddSecretNames call for each record in the list, so a record that is not
        // listed there adds no names.
        KESTROVA_FOR_EACH_RECORD(KESTROVA_ADD_SECRET_NAMES)
#undef KESTROVA_ADD_SECRET_NAMES
        return all;
    }();
    return names;
}

} // namespace

bool IsSecretName(std::string_view name)
{
    return SecretNames().contains(name);
}

nlohmann::ordered_json Masked(nlohmann::ordered_json document)
{
    if (document.is_array()) {
        // Elements have no names of their own, so they are only searched for members further down.
        for (nlohmann::ordered_json& element : document)
            element = Masked(std::move(element));
    } else if (document.is_object()) {
        for (auto& [name, value] : document.items()) {
            // A secret member is replaced as a whole, even when it holds an object or a list, so
            // nothing beneath it is visited. Any other value goes through Masked again, which
            // returns plain numbers and texts unchanged.
            if (!IsSecretName(name))
                value = Masked(std::move(value));
            else if (!value.is_null())
                value = Mask.toString().toStdString();
        }
    }
    return document;
}

} // namespace kestrova::Masking
