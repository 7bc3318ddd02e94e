/*
 * Loads the accounts and the season's progress from one JSON document when it is constructed, and
 * from then on works in memory. Lookups go through Find and hand out pointers into the list, so
 * callers change accounts in place, and nothing reaches the disk until Save. Accounts that cannot
 * be read stop the construction, while the kept weeks and the open week are each dropped alone.
 * The season's raw JSON is held back so that CopySeasonAside can still write out what was dropped.
 */
#include "devserver/accounts/AccountStore.h"

#include "devserver/Time.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/accounts/JsonFile.h"
#include "devserver/season/Season.h"

namespace kestrova::devserver {

// These macros use the member names as JSON keys, so renaming a member changes the file format.
// The forms without defaults throw when a key is missing, so a member added to one of those types
// makes older files fail to load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Pick, member, slot, isCaptain, isSecondCaptain)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Squad, week, index, formation, picks, coach)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LedgerEntry, week, source, amount, unixTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Prediction, league, week, order, pick)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Looks, icon, background, iconColor, backgroundColor, stadium,
                                                stadiumColorOne, stadiumColorTwo, wizard)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuizRun, week, question, wrongAnswer, adverts, advertStage, ended,
                                                prizeAnnounced)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KeptWeek::Result, kickOff, homeGoals, awayGoals)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KeptWeek, week, opened, ended, matches)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OpenWeek, week, opened, laidOut, deadline)
// With defaults, so that a file from before a member was added still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, number, teamName, renamed, registration, registeredAt,
                                                email, passwordHash, emailVerified, phone, phoneCountry, phoneVerified,
                                                gameServicesId, guestDevice, tokenHashes, preferences,
                                                notificationsAllowed, smsAllowed, emailAllowed, assistantOn,
                                                verificationGiftGiven, deleted, profile, seen, squads, ledger, jokers,
                                                legendWeeks, legendTypes, looks, tribune, tribuneChanges, predictions,
                                                fuelCardNumber, fuelCardPlate, fuelCardRemoved, fuelCardSignUpReported,
                                                quiz, tutorialsKept, tutorials, newUserGift, signIns, playedSeconds,
                                                lastSeen)

namespace {

// Valid indices run from 0 to ClubCount * MembersPerClub - 1. The coach is held to the same range
// as the picks, so -1 does not pass. An account without squads does.
bool NamesOnlyRealMembers(const Account& account)
{
    const auto isMember = [](int index) { return index >= 0 && index < ClubCount * MembersPerClub; };
    return std::ranges::all_of(account.squads, [&](const Squad& squad) {
        return isMember(squad.coach) && std::ranges::all_of(squad.picks, isMember, &Pick::member);
    });
}

} // namespace

AccountStore::AccountStore(const QString& dataDir)
    : _file(dataDir, "accounts.json"), _playedWeeks(Season::OpeningPlayedWeeks)
{
    // Without a folder or a file the store starts empty, with the season at its opening number of
    // played weeks.
    const std::optional<nlohmann::json> document = _file.Read();
    if (!document)
        return;
    try {
        // Both keys are required: at() throws when one is absent, and the error ends the
        // construction instead of leaving a half-filled store that a later Save would write over
        // the file.
        document->at("playedWeeks").get_to(_playedWeeks);
        document->at("accounts").get_to(_accounts);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot read accounts.json: " + std::string(error.what()));
    }
    // Copied before the parts are converted, so a part that fails below is still here as the file
    // had it.
    for (const char* name : {"playedWeeks", "keptWeeks", "openWeek"}) {
        if (document->contains(name))
            _seasonAsRead[name] = document->at(name);
    }
    // Clearing after a failure makes sure that nothing of a broken part is taken for the season's
    // history.
    if (!ReadPart(*document, "keptWeeks", [this](const nlohmann::json& part) { part.get_to(_keptWeeks); }))
        _keptWeeks.clear();
    if (!ReadPart(*document, "openWeek", [this](const nlohmann::json& part) { _openWeek = part.get<OpenWeek>(); }))
        _openWeek.reset();
    // Runs over the accounts once they are loaded; a single squad outside the range refuses the
    // whole file.
    if (!std::ranges::all_of(_accounts, NamesOnlyRealMembers))
        throw std::runtime_error("cannot read accounts.json: a squad names an unknown footballer");
}

// A file from before the played weeks, or the open week, were kept has none of them.
bool AccountStore::ReadPart(const nlohmann::json& document, const char* name,
                            const std::function<void(const nlohmann::json&)>& read)
{
    // An absent part is no failure: the member keeps its initial value and nothing is added to the
    // message.
    if (!document.contains(name))
        return true;
    try {
        read(document.at(name));
        return true;
    } catch (const std::exception& error) {
        // A second failure is joined to the first with "; ". Both texts go in through one arg
        // call, so a percent sign in the error message is not taken for a placeholder.
        _setAside += QString(_setAside.isEmpty() ? "" : "; ") +
                     QString("%1 cannot be read (%2) and follows from the seed instead")
                         .arg(QString::fromUtf8(name), QString::fromUtf8(error.what()));
        return false;
    }
}

std::optional<QString> AccountStore::CopySeasonAside() const
{
    // The object is empty when no file was read, and then there is nothing to copy.
    if (_seasonAsRead.empty())
        return std::nullopt;
    return _file.WriteBeside("season-set-aside", _seasonAsRead);
}

// The account is in the list at once but on disk only after Save. With `tutorialsKept` set and no
// tutorial recorded, HasAhead is true for every tutorial.
Account& AccountStore::Create(RegistrationTypes registration)
{
    Account& account = _accounts.emplace_back();
    account.id = Guid::NewGuid();
    account.number = RandomDigits(16);
    // The new account is already counted here, so the first one is numbered 1001 and the second
    // 1002.
    account.teamName = Account::DefaultTeamName(1000 + int(_accounts.size()));
    account.registration = registration;
    account.registeredAt = Now().toSecsSinceEpoch();
    account.tutorialsKept = true;
    return account;
}

// Only the hash is stored, so the returned text is the one chance to pass the token on. Earlier
// tokens stay in the set and keep working, which lets a player be signed in on several devices.
QString AccountStore::IssueToken(Account& account)
{
    const QString token = NewToken();
    account.tokenHashes.insert(HashToken(token));
    return token;
}

// Returns the first match in order of creation, or null. Deleted accounts are not skipped, so a
// caller to whom that matters has to look at `deleted` itself.
Account* AccountStore::Find(const std::function<bool(const Account&)>& matches)
{
    const auto found = std::ranges::find_if(_accounts, matches);
    return found == _accounts.end() ? nullptr : &*found;
}

void AccountStore::ForEach(const std::function<void(const Account&)>& visit) const
{
    for (const Account& account : _accounts)
        visit(account);
}

Account* AccountStore::WithId(const Guid& id)
{
    return Find([&](const Account& account) { return account.id == id; });
}

Account* AccountStore::WithToken(const QString& token)
{
    // The hash is computed once, when the lambda is made, and not again for each account.
    return Find([hash = HashToken(token)](const Account& account) { return account.tokenHashes.contains(hash); });
}

Account* AccountStore::WithEmail(const QString& email)
{
    return Find([&](const Account& account) {
        // Accounts without an e-mail hold an empty text, so without the first test an empty search
        // would find one of them.
        return !email.isEmpty() && account.email.compare(email, Qt::CaseInsensitive) == 0;
    });
}

void AccountStore::Save()
{
    if (!_file.IsKept())
        return;
    nlohmann::json document{{"playedWeeks", _playedWeeks}, {"keptWeeks", _keptWeeks}, {"accounts", _accounts}};
    // Left out when no week is open, which the next load reads as a part that is absent.
    if (_openWeek)
        document["openWeek"] = *_openWeek;
    _file.Write(document);
}

} // namespace kestrova::devserver
