#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"
#include "protocol/records/BannerRecords.h"
#include "protocol/records/CustomisationRecords.h"
#include "protocol/records/JokerRecords.h"
#include "protocol/records/SeasonRecords.h"

namespace kestrova {

// Which tutorials are finished.
struct DataSideTutorials
{
    bool isMainTutorialFinished{};
    bool isJokerTutorialFinished{};
    bool isWomanLeagueSeerTutorialFinished{};
    bool isPanelMissionsTutorialFinished{};
    bool isPanelStoreTutorialFinished{};
    bool isPanelEventsTutorialFinished{};
    bool isPanelStarHunterTutorialFinished{};
    bool isPanelTenToTenTutorialFinished{};
    bool isPanelSeerTutorialFinished{};
    bool isPanelOnOneOnTutorialFinished{};
    bool isPanelFanLeagueTutorialFinished{};
    bool isPanelWomanLeagueTutorialFinished{};
    bool isPanelLeagueTutorialFinished{};
    bool isPanelMatchesTutorialFinished{};

    // The flag of the tutorial that the server calls `name`, or null for an unknown name.
    bool* FlagNamed(const QString& name);

    WIRE_RECORD(DataSideTutorials, isMainTutorialFinished, isJokerTutorialFinished, isWomanLeagueSeerTutorialFinished,
                isPanelMissionsTutorialFinished, isPanelStoreTutorialFinished, isPanelEventsTutorialFinished,
                isPanelStarHunterTutorialFinished, isPanelTenToTenTutorialFinished, isPanelSeerTutorialFinished,
                isPanelOnOneOnTutorialFinished, isPanelFanLeagueTutorialFinished, isPanelWomanLeagueTutorialFinished,
                isPanelLeagueTutorialFinished, isPanelMatchesTutorialFinished)
};

// Confirms that a tutorial is over.
struct DataTutorialResponse
{
    OptionalText Name{};
    bool IsCompleted{};

    WIRE_RECORD(DataTutorialResponse, Name, IsCompleted)
};

// The texts for a completed tutorial.
struct TutorialCompletePopupInfo
{
    OptionalText Title{};
    OptionalText Description{};
    OptionalText Url{};

    WIRE_RECORD(TutorialCompletePopupInfo, Title, Description, Url)
};

// The banner of the campaign that grants a legend membership for a registered plate.
struct DataInitialPlateIntegration
{
    OptionalText IsGiveLegendPlateImgUrl{};
    bool IsGiveLegendPlateUnderLegend{};
    int IsGiveLegendPlateClickAction{}; // a panel number

    WIRE_RECORD(DataInitialPlateIntegration, IsGiveLegendPlateImgUrl, IsGiveLegendPlateUnderLegend,
                IsGiveLegendPlateClickAction)
};

// What the server pushes after every successful authentication.
struct ReceiveDataInitial
{
    Guid userId{};
    OptionalText username{};
    std::int16_t weeklyUserPoint{};
    std::optional<ReceiveDataWeek> CurrentWeek{};
    int weeklyUserRanking{};
    int generalyUserRanking{};
    int seasonlyUserRanking{};
    bool isUsernameChanged{};
    std::int64_t weeklyBudget{};
    std::optional<DateTime> registrationDate{};
    OptionalMap<Guid, VipStates> vipWeeks{};
    OptionalText viRivoIntegration{}; // the number of the partner's fuel card
    std::optional<Guid> tribuneId{};
    std::int16_t generalUserPoint{};
    std::optional<DataJersey> Jersey{};
    std::optional<kestrova::DataJokerUsages> DataJokerUsages{};
    std::optional<DataSideTutorials> Tutorials{};
    bool isUserEarnedShareBudget{};
    std::optional<bool> IsWLOracleClaimed{};
    bool IsSeasonEnd{};
    RegistrationTypes RegistrationType{};
    OptionalList<JokerRewardTypes> OwnedJokers{};
    std::optional<ReceiveDataWeek> ActiveWlWeek{};
    bool ShowPromoCodeArea{};
    OptionalList<LegendTypes> BoughtLegendTypes{};
    bool ShowHelpDeskArea{};
    OptionalText HelpDeskUrl{};
    std::optional<ReceiveDataGeneralSeason> GeneralSeason{};
    kestrova::AdSource AdSource{};
    OptionalList<DataBannerSource> BataBannerDetail{};
    OptionalText AccountNumber{};
    bool IsOpenLiveMatch{};
    bool IsSeasonSummary{};
    int serverConnectionDelay{}; // seconds; 0 keeps the default
    int healthCheckInterval{};   // seconds; 0 keeps the default
    std::optional<DataGetUserEmblem> EmblemInfo{};
    OptionalMap<QString, OptionalText> AdditionalConfigs{};
    int ProtectionCardPlayerLimit{};
    bool NewLevelSystemActive{};
    bool IsArenaActive{};
    OptionalText PlateNo{};
    bool IsGiveLegendPlateActive{};
    std::optional<kestrova::DataInitialPlateIntegration> DataInitialPlateIntegration{};
    int GetSquadPointInPrePointCalculationInterval{}; // seconds
    std::optional<kestrova::TutorialCompletePopupInfo> TutorialCompletePopupInfo{};

    WIRE_RECORD(ReceiveDataInitial, userId, username, weeklyUserPoint, CurrentWeek, weeklyUserRanking,
                generalyUserRanking, seasonlyUserRanking, Gap<1>, isUsernameChanged, weeklyBudget, registrationDate,
                vipWeeks, Secret(viRivoIntegration), tribuneId, generalUserPoint, Jersey, DataJokerUsages, Tutorials,
                isUserEarnedShareBudget, IsWLOracleClaimed, IsSeasonEnd, RegistrationType, OwnedJokers, ActiveWlWeek,
                ShowPromoCodeArea, BoughtLegendTypes, ShowHelpDeskArea, HelpDeskUrl, GeneralSeason, AdSource,
                BataBannerDetail, AccountNumber, IsOpenLiveMatch, IsSeasonSummary, Gap<1>, serverConnectionDelay,
                healthCheckInterval, EmblemInfo, AdditionalConfigs, ProtectionCardPlayerLimit, NewLevelSystemActive,
                IsArenaActive, Secret(PlateNo), IsGiveLegendPlateActive, DataInitialPlateIntegration,
                GetSquadPointInPrePointCalculationInterval, TutorialCompletePopupInfo)
};

} // namespace kestrova
