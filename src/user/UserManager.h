#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Property.h"
#include "core/Service.h"
#include "core/Task.h"
#include "protocol/records/DailyLoginRecords.h"
#include "protocol/records/InitialDataRecords.h"
#include "protocol/records/LevelRecords.h"
#include "protocol/records/PointRecords.h"
#include "user/TutorialFlags.h"
#include "user/details/ArmaData.h"
#include "user/details/UserAccountDetails.h"
#include "user/details/UserRankingDetails.h"
#include "user/details/UserUniformDetails.h"

namespace kestrova {

class LevelJourneyData;

KESTROVA_ENUM(LegendState, Default = 0, Professional = 1, WorldClass = 2)

/// Everything the client knows about the signed-in user. The initial data fills it, a few server messages keep it
/// up to date, and features write the values that they own. A setter raises its event also for an equal value.
class UserManager : public Service<UserManager>, public TutorialFlags
{
public:
    using VipWeekTable = OrderedMap<Guid, VipStates>;

    UserManager();

    // The session

    /// Copies the record at once and starts loading its emblem; IsInitialized follows after the country check.
    Task<> SetInitialData(ReceiveDataInitial data);
    bool IsInitialized() const { return _isInitialized; }
    /// For a restart or a sign-out: IsInitialized is false until the next initial data.
    void EndSession();
    /// The time since the initial data arrived.
    Seconds SessionTime() const;
    /// The debug option has marked the tutorials as finished, so the game state is no longer the tutorial's.
    Event<> TutorialsSkipped;

    PROPERTY(Guid, UserId)
    PROPERTY(Guid, SessionId)
    PROPERTY(QString, AccountNumber)
    OBSERVED_PROPERTY(RegistrationTypes, RegistrationType, RegistrationTypesChanged)
    /// Whether content that is limited by country may be shown; absent until the first country check has ended.
    PROPERTY(std::optional<bool>, IsCountryAllowed)
    PROPERTY(bool, IsTermOfUseAccepted)
    PROPERTY(bool, IsKvkkAccepted)
    PROPERTY(Seconds, SplashStartTime)

    UserAccountDetails& AccountDetails() { return _accountDetails; }
    UserRankingDetails& RankingDetails() { return _rankingDetails; }
    UserUniformDetails& UniformDetails() { return _uniformDetails; }
    OBSERVED_PROPERTY(std::optional<ArmaData>, ArmaDataDetails, ArmaDataDetailsChanged)
    PROPERTY(std::optional<kestrova::LevelProgressData>, LevelProgressData)
    PROPERTY(std::shared_ptr<kestrova::LevelJourneyData>, LevelJourneyData)

    // Weeks and season. While none is held, a getter adopts the newest of the reference data.

    const std::optional<ReceiveDataWeek>& GetCurrentWeek();
    /// Absent while there is no current week.
    std::optional<Guid> CurrentWeekId();
    void SetCurrentWeek(std::optional<ReceiveDataWeek> week);
    Event<std::optional<ReceiveDataWeek>> CurrentWeekChanged;
    /// The week before the newest of the reference data.
    std::optional<ReceiveDataWeek> GetLastWeek() const;
    /// The server has ended a week, and the new one is current. The squad service then fetches its squads.
    Event<ReceiveDataWeek> WeekEnded;

    const std::optional<ReceiveDataWeek>& CurrentWomanLeagueWeek();
    void SetCurrentWomanLeagueWeek(std::optional<ReceiveDataWeek> week) { _womanLeagueWeek = std::move(week); }

    const std::optional<ReceiveDataGeneralSeason>& GeneralSeason();
    void SetGeneralSeason(std::optional<ReceiveDataGeneralSeason> season);
    Event<std::optional<ReceiveDataGeneralSeason>> GeneralSeasonChanged;

    PROPERTY(bool, IsCurrentWeeksMatchesFinished)
    PROPERTY(bool, IsSeasonFinished)
    /// The squad deadline.
    OBSERVED_PROPERTY(std::optional<DateTime>, EndPeriodOfSetSquad, EndPeriodOfSetSquadChanged)
    /// In seconds.
    PROPERTY(int, GetSquadPointInPrePointCalculationInterval)
    PROPERTY(std::optional<ReceiveDataUserWeeklyPointsDetails>, DataUserWeeklyPointsDetailsForLastWeek)

    // Budgets, adverts and passes

    PROPERTY(qint64, WeeklyBudget)
    OBSERVED_PROPERTY(quint32, AdWatchBudget, AdWatchBudgetChanged)
    OBSERVED_PROPERTY(quint32, WLBudget, WLBudgetChanged)
    PROPERTY(bool, IsUserEarnedShareBudget)
    PROPERTY(std::optional<bool>, IsUserClaimedWLBudget)
    OBSERVED_PROPERTY(std::optional<bool>, IsWatchEarnClaimed, IsWatchEarnClaimedChanged)
    PROPERTY(int, RewardAmountWatchWin)
    PROPERTY(int, CurrentWeeklyAdCount)
    PROPERTY(int, MaxWeeklyAdCount)
    PROPERTY(int, WeeklyAdRemainingTime)
    PROPERTY(int, CurrentDailyAdCount)
    PROPERTY(int, MaxDailyAdCount)
    PROPERTY(int, DailyAdRemainingTime)
    PROPERTY(int, KPassAmount)
    PROPERTY(bool, HasKpass)
    PROPERTY(int, TicketCount)
    PROPERTY(bool, TicketAvailable)
    PROPERTY(std::optional<kestrova::DataJokerUsages>, DataJokerUsages)

    // Legend membership

    /// Default for as long as a tutorial overrides the stored state.
    kestrova::LegendState LegendState() const;
    bool IsLegend() const { return LegendState() != kestrova::LegendState::Default; }
    void SetLegendState(kestrova::LegendState state);
    /// WorldClass when VipWeeks holds the current week, else Default. Without either, nothing changes.
    void UpdateLegendState();
    void SetTutorialLegendState(bool tutorialState);
    /// Raised only when LegendState() gives another answer than before.
    Event<kestrova::LegendState> IsLegendStateChanged;
    /// Raised at every setting, with IsLegend(). The background follows it.
    Event<bool> LegendLookRequested;

    PROPERTY(std::optional<VipWeekTable>, VipWeeks)
    PROPERTY(std::vector<LegendTypes>, BoughtLegendTypes)
    PROPERTY(bool, IsGiveLegendPlateActive)
    PROPERTY(std::optional<kestrova::DataInitialPlateIntegration>, DataInitialPlateIntegration)

    // The fan tribune

    const std::optional<Guid>& TribuneId() const { return _tribuneId; }
    void SetTribuneId(std::optional<Guid> id);
    /// With the empty id when there is none.
    Event<Guid> TribuneIdChanged;
    OBSERVED_PROPERTY(int, RemainingTribuneChangeRight, RemainingTribuneChangeRightChanged)

    // The server's switches and content

    PROPERTY(kestrova::AdSource, AdSource)
    PROPERTY(bool, IsOpenLiveMatch)
    PROPERTY(bool, IsSeasonSummary)
    PROPERTY(bool, NewLevelSystemActive)
    PROPERTY(bool, IsArenaActive)
    PROPERTY(bool, IsActivePromoCode)
    PROPERTY(bool, IsActiveShowHelpDeskArea)
    PROPERTY(QString, HelpDeskUrl)
    PROPERTY(std::vector<kestrova::DataBannerSource>, DataBannerSource)
    PROPERTY(bool, IsCardGameActive)
    PROPERTY(bool, IsNewCoupon)
    PROPERTY(std::optional<DataFollowUp>, LoginRewardedData)

private:
    void RegisterHandlers();
    void LinkReferenceData();
    void OnWeekEnded(const ReceiveDataWeek& week);
    void AnnounceLegendState(kestrova::LegendState before);

    void ForgetPreviousUser();
    void ApplyRankings(const ReceiveDataInitial& data);
    void ApplyAccount(const ReceiveDataInitial& data);
    void ApplyEntitlements(const ReceiveDataInitial& data);
    void ApplyTutorials(const ReceiveDataInitial& data);
    void ApplySwitches(const ReceiveDataInitial& data);
    void ApplyWeeks(const ReceiveDataInitial& data);
    Task<> LoadEmblem(DataGetUserEmblem emblem, CancellationToken token);

    bool _isInitialized = false;
    Seconds _sessionStart{};
    /// Ends what an earlier initial data still has under way.
    CancellationSource _session;

    UserAccountDetails _accountDetails;
    UserRankingDetails _rankingDetails;
    UserUniformDetails _uniformDetails;
    std::optional<ReceiveDataWeek> _currentWeek;
    std::optional<ReceiveDataWeek> _womanLeagueWeek;
    std::optional<ReceiveDataGeneralSeason> _generalSeason;
    kestrova::LegendState _legendState = kestrova::LegendState::Default;
    bool _tutorialHidesLegend = false;
    std::optional<Guid> _tribuneId;
};

} // namespace kestrova
