/*
 * Keeps the footballer list's request in local preferences as JSON, under a key that contains the
 * user's id. Restore builds that key and leaves it in the service for Store, which writes nothing
 * while the key is still empty. Reading pairs the record's key names with its members, and the
 * member's type picks the ReadMember overload.
 */
#include "game/squad/FootballerFilter.h"

#include "foundation/storage/LocalPrefs.h"
#include "protocol/Codec.h"
#include "user/state/UserIdentity.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kestrova {
namespace {

// A member that is missing, or of another kind, keeps its value.
void ReadMember(const QJsonValue& json, bool& member)
{
    member = json.toBool(member);
}

template <std::signed_integral Number>
void ReadMember(const QJsonValue& json, Number& member)
{
    member = static_cast<Number>(json.toInteger(member));
}

void ReadMember(const QJsonValue& json, OptionalText& member)
{
    if (json.isString())
        member = json.toString();
    else if (json.isNull())
        member.reset();
}

void ReadMember(const QJsonValue& json, OptionalList<Guid>& member)
{
    if (!json.isArray())
        return;
    // The stored list replaces the member's value, and items that do not parse as ids are dropped.
    // An array with no valid id gives an empty list, not an absent one.
    member.emplace();
    for (const QJsonValue item : json.toArray())
        if (const std::optional<Guid> id = Guid::Parse(item.toString()))
            member->push_back(*id);
}

SendDataGetPlayerListParams ParseFilter(const QString& text)
{
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    const QStringList names = QString(SendDataGetPlayerListParams::KeyNames).remove(' ').split(',');
    SendDataGetPlayerListParams filter;
    filter.VisitKeys([&](auto&... members) {
        // Names and members are paired by position, from left to right, so KeyNames must follow
        // the order in which VisitKeys passes the members.
        auto name = names.begin();
        (ReadMember(json.value(*name++), members), ...);
    });
    return filter;
}

} // namespace

void FootballerFilter::Restore()
{
    QString& key = Instance()->_hasFilterKey;
    key = Format("SavedFilter{0}", UserIdentity::Instance()->UserId().ToString());
    // Reset before the lookup, so that a user with nothing stored does not inherit the previous
    // user's filter.
    SendingData() = {};
    if (!LocalPrefs::TryGet(key))
        return;
    SendingData() = ParseFilter(LocalPrefs::GetString(key));
    SendingData().page = 1;
}

void FootballerFilter::Store()
{
    // A copy, so that clearing the search text leaves the live request as it is.
    SendDataGetPlayerListParams filter = SendingData();
    if (filter.searchByFullName)
        filter.searchByFullName->clear();
    if (const QString& key = Instance()->_hasFilterKey; !key.isEmpty())
        LocalPrefs::Set(key, ToJson(filter));
}

} // namespace kestrova
