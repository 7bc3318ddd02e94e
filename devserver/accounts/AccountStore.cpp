#include "devserver/accounts/AccountStore.h"

#include "devserver/Time.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/season/Season.h"

#include <QDir>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace nlohmann {

template <>
struct adl_serializer<QString>
{
    static void to_json(json& out, const QString& text) { out = text.toStdString(); }
    static void from_json(const json& in, QString& text) { text = QString::fromStdString(in.get<std::string>()); }
};

template <>
struct adl_serializer<QByteArray>
{
    static void to_json(json& out, const QByteArray& bytes) { out = bytes.toBase64().toStdString(); }
    static void from_json(const json& in, QByteArray& bytes)
    {
        bytes = QByteArray::fromBase64(in.get<QString>().toLatin1());
    }
};

template <>
struct adl_serializer<kestrova::Guid>
{
    static void to_json(json& out, const kestrova::Guid& id) { out = id.ToString(); }
    static void from_json(const json& in, kestrova::Guid& id) { id = kestrova::Guid::Parse(in.get<QString>()).value(); }
};

} // namespace nlohmann

namespace kestrova::devserver {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Pick, member, slot, isCaptain, isSecondCaptain)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Squad, week, index, formation, picks, coach)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LedgerEntry, week, source, amount, unixTime)
// With defaults, so that a file from before a member was added still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, number, teamName, renamed, registration, registeredAt,
                                                email, passwordHash, emailVerified, phone, phoneCountry, phoneVerified,
                                                gameServicesId, guestDevice, tokenHashes, preferences,
                                                notificationsAllowed, smsAllowed, emailAllowed, assistantOn,
                                                verificationGiftGiven, deleted, profile, seen, squads, ledger, jokers,
                                                legendWeeks, legendTypes)

namespace {

bool NamesOnlyRealMembers(const Account& account)
{
    const auto isMember = [](int index) { return index >= 0 && index < ClubCount * MembersPerClub; };
    return std::ranges::all_of(account.squads, [&](const Squad& squad) {
        return isMember(squad.coach) && std::ranges::all_of(squad.picks, isMember, &Pick::member);
    });
}

} // namespace

AccountStore::AccountStore(const QString& dataDir) : _playedWeeks(Season::OpeningPlayedWeeks)
{
    if (dataDir.isEmpty())
        return;
    if (!QDir().mkpath(dataDir))
        throw std::runtime_error("cannot create the folder " + dataDir.toStdString());
    _path = QDir(dataDir).filePath("accounts.json");
    if (QFile::exists(_path))
        Load();
}

Account& AccountStore::Create(RegistrationTypes registration)
{
    Account& account = _accounts.emplace_back();
    account.id = Guid::NewGuid();
    account.number = RandomDigits(16);
    account.teamName = Account::DefaultTeamName(1000 + int(_accounts.size()));
    account.registration = registration;
    account.registeredAt = Now().toSecsSinceEpoch();
    return account;
}

QString AccountStore::IssueToken(Account& account)
{
    const QString token = NewToken();
    account.tokenHashes.insert(HashToken(token));
    return token;
}

Account* AccountStore::Find(const std::function<bool(const Account&)>& matches)
{
    const auto found = std::ranges::find_if(_accounts, matches);
    return found == _accounts.end() ? nullptr : &*found;
}

Account* AccountStore::WithId(const Guid& id)
{
    return Find([&](const Account& account) { return account.id == id; });
}

Account* AccountStore::WithToken(const QString& token)
{
    return Find([hash = HashToken(token)](const Account& account) { return account.tokenHashes.contains(hash); });
}

Account* AccountStore::WithEmail(const QString& email)
{
    return Find([&](const Account& account) {
        return !email.isEmpty() && account.email.compare(email, Qt::CaseInsensitive) == 0;
    });
}

void AccountStore::Save()
{
    if (_path.isEmpty())
        return;
    const nlohmann::json document = {{"playedWeeks", _playedWeeks}, {"accounts", _accounts}};
    const QByteArray content = QByteArray::fromStdString(document.dump());
    if (content == _saved)
        return;

    QSaveFile file(_path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        _saved = content;
    else
        qWarning("[DevServer] Cannot write %s: %s", qPrintable(_path), qPrintable(file.errorString()));
}

void AccountStore::Load()
{
    try {
        QFile file(_path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        _saved = file.readAll();
        const auto document = nlohmann::json::parse(_saved.toStdString());
        document.at("playedWeeks").get_to(_playedWeeks);
        document.at("accounts").get_to(_accounts);
        if (!std::ranges::all_of(_accounts, NamesOnlyRealMembers))
            throw std::runtime_error("a squad names an unknown footballer");
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot read " + _path.toStdString() + ": " + error.what());
    }
}

} // namespace kestrova::devserver
