/*
 * Shows teams and their one-on-one records, and lets players manage their own account:
 * permissions, assistant, linking, verification and deletion. The two descriptions accept ids of
 * invented teams, so they try those sources before AccountOf, which throws for an id it cannot
 * find. Verification takes two calls, one that issues a code and one that checks it, joined by the
 * string from Recipient. The remaining handlers work on the caller's own account and change it in
 * place.
 */
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/Scoring.h"
#include "devserver/rules/Tournaments.h"
#include "devserver/rules/Tribunes.h"
#include "devserver/views/AccountViews.h"
#include "devserver/views/RankingViews.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/SignInRecords.h"
#include "protocol/records/TournamentRecords.h"

namespace kestrova::devserver {

namespace {

constexpr std::chrono::minutes CodeLifetime{10};

const Account& AccountOf(const Caller& caller, const std::optional<Guid>& id)
{
    // No id means the caller, so a player can ask for the own team without knowing its id.
    const Account* account = id ? caller.world.accounts.WithId(*id) : &caller.User();
    if (!account)
        throw std::runtime_error("there is no such player");
    return *account;
}

void DescribeTeam(const Call<Opcodes::GetUserTeamDetails>& call)
{
    // The invented fans of the tribunes have a team too, which anyone may look at.
    if (const auto fan = CrowdFanOf(call.world, call.request)) {
        return call.Answer(DataUserTeamDetails{.userId = *call.request,
                                               .teamName = fan->name,
                                               .registrationDate = DateTime::FromUnixSeconds(
                                                   call.world.season.Deadline(1).addDays(-10).toSecsSinceEpoch()),
                                               .totalPoint = fan->seasonPoints,
                                               .Jersey = DataJersey{}});
    }
    if (const auto invented = InventedTeamDetails(call.world, call.request))
        return call.Answer(invented);
    // So have the imagined rivals of the user leagues.
    if (call.request && LeagueStore::IsRival(*call.request)) {
        const Season& season = call.world.season;
        // A rival's season total is not stored but summed from the points of each played week;
        // before the first one it is 0.
        int points = 0;
        for (int week = 1; week <= season.PlayedWeeks(); ++week)
            points += call.world.leagues.RivalPoints(*call.request, week, season);
        return call.Answer(DataUserTeamDetails{
            .userId = *call.request,
            .teamName = LeagueStore::RivalName(*call.request),
            .registrationDate = DateTime::FromUnixSeconds(season.Deadline(1).addDays(-20).toSecsSinceEpoch()),
            .totalPoint = points,
            .Jersey = DataJersey{}});
    }
    const Account& account = AccountOf(call, call.request);
    const Season& season = call.world.season;
    // Points cover the played weeks, whereas the legend mark looks at the current week. A deleted
    // team is still described, with isDeletedAccount set.
    call.Answer(DataUserTeamDetails{.userId = account.id,
                                    .teamName = account.TeamName(call.connection.language),
                                    .registrationDate = DateTime::FromUnixSeconds(account.registeredAt),
                                    .totalPoint = PointsBetween(account, season, 1, season.PlayedWeeks()),
                                    .isLegend = account.legendWeeks.contains(season.CurrentWeek()),
                                    .Jersey = DataJersey{},
                                    .isDeletedAccount = account.deleted});
}

// The one-on-one record follows from the tournament's matches of the played weeks.
void DescribeTournamentRecord(const Call<Opcodes::GetTournamentMatchesDetailsOfUser>& call)
{
    // A fan of the tribunes or a rival of the user leagues plays no one-on-one matches.
    if (AccountlessWeeks(call.world, call.request))
        return call.Answer(DataTournamentMatchesDetailsOfUser{.UserId = *call.request});
    const Account& account = AccountOf(call, call.request);
    const Season& season = call.world.season;
    DataTournamentMatchesDetailsOfUser record{.UserId = account.id};
    for (int week = 1; week <= season.PlayedWeeks(); ++week) {
        const std::vector<Duel> duels = DuelsOf(season, account, week);
        // A week without duels is skipped as a whole, so its badge points stay out of the record
        // as well.
        if (duels.empty())
            continue;
        // The sums are computed in a wider type and cast back, as the record holds 16-bit numbers.
        record.TotalMatches = std::int16_t(record.TotalMatches + duels.size());
        record.TotalBadgesPoints = std::int16_t(record.TotalBadgesPoints + WeekBadgePoints(account, season, week));
        record.TotalWinMatches = std::int16_t(record.TotalWinMatches + std::ranges::count_if(duels, &Duel::Won));
    }
    call.Answer(record);
}

void GetPermissions(const Call<Opcodes::GetPermissions>& call)
{
    const Account& account = call.User();
    call.Answer(ReceiveDataPermissions{account.notificationsAllowed, account.smsAllowed, account.emailAllowed});
}

void SetPermissions(const Call<Opcodes::SetPermissions>& call)
{
    Account& account = call.User();
    // All three permissions are overwritten together, so the request has to carry the full set and
    // not just the one that changed.
    account.notificationsAllowed = call.request.isNotificationAllowed;
    account.smsAllowed = call.request.isSmsAllowed;
    account.emailAllowed = call.request.isEmailAlowed;
    call.Answer(true);
}

void GetAssistant(const Call<Opcodes::GetAssistantConfig>& call)
{
    call.Answer(call.User().assistantOn);
}

void SetAssistant(const Call<Opcodes::SetAssistantConfig>& call)
{
    // The request is a number, not a flag. Other values are rejected before the account is
    // touched, so they cannot pass for "off".
    if (call.request != 0 && call.request != 1)
        throw std::runtime_error("the assistant is either on (1) or off (0)");
    call.User().assistantOn = call.request == 1;
    call.Answer(true);
}

// The team stays in the rankings under its name; the account can no longer sign in.
void DeleteAccount(const Call<Opcodes::DeleteAccount>& call)
{
    Account& account = call.User();
    // The record is marked and not erased, which keeps the team name and squads. What is cleared
    // is what a player could be recognised or signed in by: address, password, phone, linked id,
    // device and tokens.
    account.deleted = true;
    account.email.clear();
    account.passwordHash.clear();
    account.phone.clear();
    account.gameServicesId.clear();
    account.guestDevice.clear();
    account.tokenHashes.clear();
    call.Answer(true);
    // The connection lets go of the account only after the answer is sent. The reference taken at
    // the top does not depend on that pointer, so the line printed below can still read the team
    // name.
    call.connection.account = nullptr;
    call.world.Print(QString("Deleted the account of %1").arg(account.teamName));
}

void LinkToGameServices(const Call<Opcodes::LinkGuestAccountToGoogle>& call)
{
    using enum LinkGuestAccountErrorCodes;
    Account& account = call.User();
    const QString id = Text(call.request.GoogleId);
    // Accounts that were never linked or were deleted hold an empty id, so an empty request would
    // match one of them in the search below.
    if (id.isEmpty())
        return call.Refuse(CannotBeEmpty);
    if (!call.request.Tos)
        return call.Refuse(TosMustBeAccepted);
    const Account* owner = call.world.accounts.Find([&](const Account& other) { return other.gameServicesId == id; });
    // Finding the caller's own account is no conflict: linking the same id again succeeds and
    // leaves it as it was.
    if (owner && owner != &account)
        return call.Refuse(GoogleIdAlreadyExists);
    account.gameServicesId = id;
    account.registration = RegistrationTypes::Google;
    call.Answer(
        DataLinkGuest{.IsLinked = true,
                      .LinkedGiftMessage = call.Say("Hesabın bağlandı. Artık her cihazdan oynayabilirsin.",
                                                    "Your account is linked. You can now play on any device.")});
}

QString Recipient(const char* kind, const Account& account)
{
    // The kind keeps the two codes of an account apart, so one sent by SMS does not verify the
    // mail address. Sending and verifying must pass the same word, "sms" or "mail", or no code
    // will be found.
    return QString("%1-verify/%2").arg(kind, account.id.ToString());
}

void SendPhoneCode(const Call<Opcodes::SendGsmOtp>& call)
{
    const Account& account = call.User();
    // Without a phone there is nowhere to send a code, so none is issued. DeleteAccount leaves the
    // field in this state too.
    if (account.phone.isEmpty())
        return call.Refuse(LinkGuestAccountErrorCodes::CannotBeEmpty);
    const QString code = call.world.codes.Issue(Recipient("sms", account), CodeLifetime);
    call.world.Print(QString("SMS code for %1: %2").arg(account.phone, code));
    call.Answer(true);
}

void SendMailCode(const Call<Opcodes::SendEmailOtp>& call)
{
    const Account& account = call.User();
    if (account.email.isEmpty())
        return call.Refuse(LinkGuestAccountErrorCodes::CannotBeEmpty);
    const QString code = call.world.codes.Issue(Recipient("mail", account), CodeLifetime);
    call.world.Print(QString("E-mail code for %1: %2").arg(account.email, code));
    call.Answer(true);
}

// Verifying a phone or an address gives the budget gift once, as the season's rules have it.
template <Opcodes Opcode>
void Verify(const Call<Opcode>& call, const char* kind, bool Account::*verified)
{
    using enum LinkGuestAccountErrorCodes;
    Account& account = call.User();
    // Only an accepted code leaves the switch; the other verdicts each return with a refusal of
    // their own, before the account is changed. There is no default, so a new verdict would fall
    // through to the success path unless it gets a case.
    switch (call.world.codes.Check(Recipient(kind, account), Text(call.request))) {
    case CodeVerdict::Accepted:
        break;
    case CodeVerdict::Expired:
        return call.Refuse(Expired);
    case CodeVerdict::NotIssued:
        return call.Refuse(VerificationCodeCannotBeFound);
    case CodeVerdict::Wrong:
        return call.Refuse(CodeIsNotValid);
    }
    account.*verified = true;
    // Phone and mail share one gift flag. If the phone is verified first, it brings 1,000,000 and
    // the mail later brings nothing, though it is still marked as verified. Once the season is
    // over no gift is given, and the flag stays unset.
    const bool gift = !account.verificationGiftGiven && !call.world.season.IsOver();
    if (gift) {
        account.verificationGiftGiven = true;
        account.ledger.push_back({call.CurrentWeek(), BudgetSource::Gift, 1'000'000, Now().toSecsSinceEpoch()});
    }
    call.Answer(DataProfileUpdate{.UpdatedProfile = true, .ProfileUpdateGift = gift});
    // Comes after the ledger entry, so that the total includes the gift, and is left out when the
    // budget did not change.
    if (gift)
        TellTotalBudget(call);
}

void VerifyPhoneByCode(const Call<Opcodes::VerifyGsmOtp>& call)
{
    Verify(call, "sms", &Account::phoneVerified);
}

void VerifyMailByCode(const Call<Opcodes::VerifyEmailOtp>& call)
{
    Verify(call, "mail", &Account::emailVerified);
}

} // namespace

void AddProfileHandlers(Router& router)
{
    router.Add(DescribeTeam);
    router.Add(DescribeTournamentRecord);
    router.Add(GetPermissions);
    router.Add(SetPermissions);
    router.Add(GetAssistant);
    router.Add(SetAssistant);
    router.Add(DeleteAccount);
    router.Add(LinkToGameServices);
    router.Add(SendPhoneCode);
    router.Add(SendMailCode);
    router.Add(VerifyPhoneByCode);
    router.Add(VerifyMailByCode);
}

} // namespace kestrova::devserver
