#include "core/FrameLoop.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/storage/LocalPrefs.h"
#include "user/CountryCheck.h"
#include "user/UserManager.h"

// How the initial data enters the user's state.
namespace kestrova {

Task<> UserManager::SetInitialData(ReceiveDataInitial data)
{
    const CancellationToken token = _session.Renew();
    if (!UserId().IsEmpty() && UserId() != data.userId)
        ForgetPreviousUser();

    _sessionStart = FrameLoop::Instance()->Time();
    SetSessionId(Guid::NewGuid());
    SetUserId(data.userId);
    // What has no event comes first, so that the listeners of the rest find it in place.
    ApplySwitches(data);
    ApplyTutorials(data);
    ApplyEntitlements(data);
    ApplyRankings(data);
    ApplyAccount(data);
    ApplyWeeks(data);
    SetRegistrationType(data.RegistrationType);
    SetGeneralSeason(data.GeneralSeason);
    if (data.Jersey)
        _uniformDetails.SetJerseyData(*data.Jersey);
    if (data.EmblemInfo)
        LoadEmblem(*data.EmblemInfo, token);

    const bool allowed = co_await ParseAllowedCountries(data.AdditionalConfigs);
    token.ThrowIfCancelled();
    SetIsCountryAllowed(allowed);
    _isInitialized = true;
}

// Only what the initial data may leave untouched needs clearing.
void UserManager::ForgetPreviousUser()
{
    Tutorials() = {};
    SetArmaDataDetails({});
    _uniformDetails.Clear();
    _accountDetails.SetHasRightToRemoveCard(true);
    SetDataUserWeeklyPointsDetailsForLastWeek({});
    SetAdWatchBudget(0);
    SetWLBudget(0);
    SetIsWatchEarnClaimed({});
    SetCurrentWeeklyAdCount(0);
    SetCurrentDailyAdCount(0);
    SetHasKpass(false);
    SetSuggestionPopupSeen(false);
}

void UserManager::ApplySwitches(const ReceiveDataInitial& data)
{
    SetIsSeasonFinished(data.IsSeasonEnd);
    SetIsSeasonSummary(data.IsSeasonSummary);
    SetIsOpenLiveMatch(data.IsOpenLiveMatch);
    SetIsArenaActive(data.IsArenaActive);
    SetNewLevelSystemActive(data.NewLevelSystemActive);
    SetIsActivePromoCode(data.ShowPromoCodeArea);
    SetIsActiveShowHelpDeskArea(data.ShowHelpDeskArea);
    SetHelpDeskUrl(Text(data.HelpDeskUrl));
    SetAdSource(data.AdSource);
    SetDataBannerSource(Items(data.BataBannerDetail));
    SetGetSquadPointInPrePointCalculationInterval(data.GetSquadPointInPrePointCalculationInterval);
}

void UserManager::ApplyTutorials(const ReceiveDataInitial& data)
{
    if (data.Tutorials)
        Tutorials() = *data.Tutorials;
    SetTutorialCompletePopupInfo(data.TutorialCompletePopupInfo);
    if (!IsMainTutorial()) {
        SetTutorialArmaSetted(false);
        SetTutorialStadiumSetted(false);
    }

    if (LocalPrefs::GetInt(PlayerPrefConstants::SKIP_TUTORIAL) == 1) {
        // The debug option spares the two side tutorials.
        const DataSideTutorials sent = Tutorials();
        FinishAllTutorials();
        SetIsJokerSideTutorial(sent.isJokerTutorialFinished);
        SetIsWomanLeagueSeerSideTutorial(sent.isWomanLeagueSeerTutorialFinished);
        TutorialsSkipped.Raise();
    }
}

void UserManager::ApplyEntitlements(const ReceiveDataInitial& data)
{
    SetWeeklyBudget(data.weeklyBudget);
    SetIsUserEarnedShareBudget(data.isUserEarnedShareBudget);
    SetIsUserClaimedWLBudget(data.IsWLOracleClaimed);
    SetDataJokerUsages(data.DataJokerUsages);
    SetVipWeeks(data.vipWeeks);
    SetBoughtLegendTypes(Items(data.BoughtLegendTypes));
    SetIsGiveLegendPlateActive(data.IsGiveLegendPlateActive);
    SetDataInitialPlateIntegration(data.DataInitialPlateIntegration);
}

void UserManager::ApplyRankings(const ReceiveDataInitial& data)
{
    _rankingDetails.SetGeneralRanking(data.generalyUserRanking);
    _rankingDetails.SetTotalPoint(data.generalUserPoint);
    _rankingDetails.SetSeasonRanking(data.seasonlyUserRanking);
    _rankingDetails.SetWeeklyRanking(data.weeklyUserRanking);
    _rankingDetails.SetWeeklyPoint(data.weeklyUserPoint);
}

void UserManager::ApplyAccount(const ReceiveDataInitial& data)
{
    SetAccountNumber(Text(data.AccountNumber));
    _accountDetails.SetIsUsernameChanged(data.isUsernameChanged);
    _accountDetails.SetViRivoPlateNo(data.PlateNo);
    _accountDetails.SetRegistrationDate(
        data.registrationDate.value_or(DateTime::FromQDateTime(FrameLoop::Instance()->UtcNow())));
    _accountDetails.SetUsername(Text(data.username));
    SetTribuneId(data.tribuneId);
    _accountDetails.SetViRivoIntegration(data.viRivoIntegration);
}

void UserManager::ApplyWeeks(const ReceiveDataInitial& data)
{
    const std::optional<ReceiveDataWeek> current = CheckedWeek(data.CurrentWeek, "The current week");
    SetCurrentWeek(current);
    SetCurrentWomanLeagueWeek(CheckedWeek(data.ActiveWlWeek, "The current women's league week"));
    SetEndPeriodOfSetSquad(current ? std::optional(current->EndDate) : std::nullopt);
}

Task<> UserManager::LoadEmblem(DataGetUserEmblem emblem, CancellationToken token)
{
    const std::optional<ArmaData> loaded = co_await ArmaData::Load(emblem);
    if (loaded && !token.IsCancelled())
        SetArmaDataDetails(loaded);
}

} // namespace kestrova
