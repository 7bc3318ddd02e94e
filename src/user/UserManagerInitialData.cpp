/*
 * Spreads one initial-data record over the services that hold the user's state. SetInitialData
 * first clears leftovers if the user is a different one, then runs the Apply methods in a fixed
 * order, and marks the session initialized only after the country check. Each call renews the
 * session token, so the check and the emblem load of an earlier call drop their results. The Apply
 * methods mostly overwrite; what a record may leave untouched is the business of
 * ForgetPreviousUser.
 */
#include "core/FrameLoop.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/storage/LocalPrefs.h"
#include "user/CountryCheck.h"
#include "user/UserManager.h"
#include "user/state/LegendStatus.h"
#include "user/state/ServerSwitches.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserBudget.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserJokers.h"
#include "user/state/UserProfile.h"
#include "user/state/UserTribune.h"

// How the initial data enters the user's state.
namespace kestrova {

Task<> UserManager::SetInitialData(ReceiveDataInitial data)
{
    // Renewing ends the earlier call's token: of two records in quick succession, only the later
    // one gets to set the country answer and _isInitialized.
    const CancellationToken token = _session.Renew();
    UserIdentity& identity = *UserIdentity::Instance();
    // This must come before SetUserId, which overwrites the id compared here. An empty id means
    // that there was no user before, and an equal one that the same user is back; in both cases
    // nothing is cleared.
    if (!identity.UserId().IsEmpty() && identity.UserId() != data.userId)
        ForgetPreviousUser();

    _sessionStart = FrameLoop::Instance()->Time();
    // Every initial data gets a new session id, even when the user is the same.
    identity.SetSessionId(Guid::NewGuid());
    identity.SetUserId(data.userId);
    // What has no event comes first, so that the listeners of the rest find it in place.
    ApplySwitches(data);
    ApplyTutorials(data);
    ApplyEntitlements(data);
    ApplyRankings(data);
    ApplyAccount(data);
    ApplyWeeks(data);
    identity.SetRegistrationType(data.RegistrationType);
    SessionWeek::Instance()->SetGeneralSeason(data.GeneralSeason);
    // A record without a jersey or an emblem leaves the present one in place, which is why
    // ForgetPreviousUser clears both.
    if (data.Jersey)
        UserProfile::Instance()->UniformDetails().SetJerseyData(*data.Jersey);
    if (data.EmblemInfo)
        LoadEmblem(*data.EmblemInfo, token);

    // The emblem load is not awaited, so a slow picture does not delay the initialization; this
    // check does.
    const bool allowed = co_await ParseAllowedCountries(data.AdditionalConfigs);
    // The session may have ended or been renewed during the wait. Throwing here keeps the old
    // answer from reaching the next user and leaves _isInitialized alone.
    token.ThrowIfCancelled();
    UserIdentity::Instance()->SetIsCountryAllowed(allowed);
    // Set last, so that whoever waits for it finds the country answer in place.
    _isInitialized = true;
}

// Only what the initial data may leave untouched needs clearing.
void UserManager::ForgetPreviousUser()
{
    TutorialFlags& tutorials = *TutorialFlags::Instance();
    // ApplyTutorials replaces the flags only if the record has some, so the defaults have to be
    // restored here.
    tutorials.Tutorials() = {};
    tutorials.SetSuggestionPopupSeen(false);
    UserProfile& profile = *UserProfile::Instance();
    profile.SetArmaDataDetails({});
    profile.UniformDetails().Clear();
    // This one is reset to true, unlike the other flags here, which go back to false.
    profile.AccountDetails().SetHasRightToRemoveCard(true);
    SessionWeek::Instance()->SetDataUserWeeklyPointsDetailsForLastWeek({});
    UserBudget& budget = *UserBudget::Instance();
    // ApplyEntitlements sets none of the values from here to the ad counts, so without the reset
    // the next user would start with those of the last one.
    budget.SetAdWatchBudget(0);
    budget.SetWLBudget(0);
    budget.SetIsWatchEarnClaimed({});
    budget.SetCurrentWeeklyAdCount(0);
    budget.SetCurrentDailyAdCount(0);
    UserJokers::Instance()->SetHasKpass(false);
}

// Every switch is overwritten, so none needs clearing when the user changes. The season's end and
// the squad-point interval are kept in SessionWeek instead of ServerSwitches.
void UserManager::ApplySwitches(const ReceiveDataInitial& data)
{
    ServerSwitches& switches = *ServerSwitches::Instance();
    SessionWeek::Instance()->SetIsSeasonFinished(data.IsSeasonEnd);
    switches.SetIsSeasonSummary(data.IsSeasonSummary);
    switches.SetIsOpenLiveMatch(data.IsOpenLiveMatch);
    switches.SetIsArenaActive(data.IsArenaActive);
    switches.SetNewLevelSystemActive(data.NewLevelSystemActive);
    switches.SetIsActivePromoCode(data.ShowPromoCodeArea);
    switches.SetIsActiveShowHelpDeskArea(data.ShowHelpDeskArea);
    switches.SetHelpDeskUrl(Text(data.HelpDeskUrl));
    switches.SetAdSource(data.AdSource);
    switches.SetDataBannerSource(Items(data.BataBannerDetail));
    SessionWeek::Instance()->SetGetSquadPointInPrePointCalculationInterval(
        data.GetSquadPointInPrePointCalculationInterval);
}

void UserManager::ApplyTutorials(const ReceiveDataInitial& data)
{
    TutorialFlags& tutorials = *TutorialFlags::Instance();
    if (data.Tutorials)
        tutorials.Tutorials() = *data.Tutorials;
    tutorials.SetTutorialCompletePopupInfo(data.TutorialCompletePopupInfo);
    // While the main tutorial flag is false, both editor flags fall back to false. The stadium and
    // emblem lists that CachePriorityImages requests after the initial data can set them again.
    if (!tutorials.IsMainTutorial()) {
        tutorials.SetTutorialArmaSetted(false);
        tutorials.SetTutorialStadiumSetted(false);
    }

    if (LocalPrefs::GetInt(PlayerPrefConstants::SKIP_TUTORIAL) == 1) {
        // The debug option spares the two side tutorials.
        const DataSideTutorials sent = tutorials.Tutorials();
        // The copy in `sent` has to be taken before this call, which finishes the two side
        // tutorials as well. A side tutorial sent as unfinished is thus put back to unfinished
        // below.
        tutorials.FinishAllTutorials();
        tutorials.SetIsJokerSideTutorial(sent.isJokerTutorialFinished);
        tutorials.SetIsWomanLeagueSeerSideTutorial(sent.isWomanLeagueSeerTutorialFinished);
        // Raised after the two flags are restored, so that listeners read the final state.
        tutorials.TutorialsSkipped.Raise();
    }
}

void UserManager::ApplyEntitlements(const ReceiveDataInitial& data)
{
    UserBudget& budget = *UserBudget::Instance();
    budget.SetWeeklyBudget(data.weeklyBudget);
    budget.SetIsUserEarnedShareBudget(data.isUserEarnedShareBudget);
    budget.SetIsUserClaimedWLBudget(data.IsWLOracleClaimed);
    // Set without a check, unlike in the JokerUsages handler: a record without usages replaces the
    // earlier ones too.
    UserJokers::Instance()->SetDataJokerUsages(data.DataJokerUsages);
    LegendStatus& legend = *LegendStatus::Instance();
    legend.SetVipWeeks(data.vipWeeks);
    legend.SetBoughtLegendTypes(Items(data.BoughtLegendTypes));
    legend.SetIsGiveLegendPlateActive(data.IsGiveLegendPlateActive);
    legend.SetDataInitialPlateIntegration(data.DataInitialPlateIntegration);
}

void UserManager::ApplyRankings(const ReceiveDataInitial& data)
{
    UserRankingDetails& rankings = UserProfile::Instance()->RankingDetails();
    rankings.SetGeneralRanking(data.generalyUserRanking);
    rankings.SetTotalPoint(data.generalUserPoint);
    rankings.SetSeasonRanking(data.seasonlyUserRanking);
    rankings.SetWeeklyRanking(data.weeklyUserRanking);
    rankings.SetWeeklyPoint(data.weeklyUserPoint);
}

void UserManager::ApplyAccount(const ReceiveDataInitial& data)
{
    UserIdentity::Instance()->SetAccountNumber(Text(data.AccountNumber));
    UserAccountDetails& account = UserProfile::Instance()->AccountDetails();
    account.SetIsUsernameChanged(data.isUsernameChanged);
    account.SetViRivoPlateNo(data.PlateNo);
    // A record without a registration date gets the present UTC time.
    account.SetRegistrationDate(
        data.registrationDate.value_or(DateTime::FromQDateTime(FrameLoop::Instance()->UtcNow())));
    account.SetUsername(Text(data.username));
    UserTribune::Instance()->SetTribuneId(data.tribuneId);
    account.SetViRivoIntegration(data.viRivoIntegration);
}

void UserManager::ApplyWeeks(const ReceiveDataInitial& data)
{
    SessionWeek& week = *SessionWeek::Instance();
    // The checked week serves both as the current week and as the source of the squad period's
    // end, so the two agree. If no week passes the check, both are emptied and nothing of an
    // earlier week remains.
    const std::optional<ReceiveDataWeek> current = CheckedWeek(data.CurrentWeek, "The current week");
    week.SetCurrentWeek(current);
    week.SetCurrentWomanLeagueWeek(CheckedWeek(data.ActiveWlWeek, "The current women's league week"));
    week.SetEndPeriodOfSetSquad(current ? std::optional(current->EndDate) : std::nullopt);
}

// Emblem and token are taken by value, because this task may still be running when SetInitialData
// and its record are gone.
Task<> UserManager::LoadEmblem(DataGetUserEmblem emblem, CancellationToken token)
{
    const std::optional<ArmaData> loaded = co_await ArmaData::Load(emblem);
    // The token is checked after the wait, so a late picture cannot replace the emblem of a newer
    // session. A load that gives nothing keeps the present emblem.
    if (loaded && !token.IsCancelled())
        UserProfile::Instance()->SetArmaDataDetails(loaded);
}

} // namespace kestrova
