#pragma once

#include "core/EnumNames.h"

namespace kestrova {

// The enumerations that records and messages carry. A received number without a name is kept as it is.

// clang-format off
// The interface language, and the language of a text.
KESTROVA_ENUM(AvailableLanguages,
    English = 0,
    Turkish = 1,
    Germany = 2)

KESTROVA_ENUM(OsTypes,
    Android = 0,
    Ios = 1)

// High from 4096 MB of system memory on.
KESTROVA_ENUM(QualityTypes,
    Low = 0,
    High = 1)

// How an account was registered.
KESTROVA_ENUM(RegistrationTypes,
    Apple = 0,
    Google = 1,
    Facebook = 2,
    Phone = 3,
    EmailPassword = 4,
    PanelUser = 5,
    Guest = 6)

KESTROVA_ENUM(SystemBatteryStatus,
    Charging = 0,
    Full = 1,
    Medium = 2,
    Low = 3,
    VeryLow = 4,
    NoData = 5)

// The advert provider that the server assigns to the user.
KESTROVA_ENUM(AdSource,
    Bond = 0,
    IronSource = 1)

// The places in the interface that can show a partner's banner.
KESTROVA_ENUM(BannerTypes,
    defaultBanner = -1,
    Arena = 0,
    SuperLeagueOracle = 1,
    WomenLeagueOracle = 2,
    SuperLeagueOracleList = 3,
    WomenLeagueOracleList = 4,
    PartnerCard = 5,
    UserLeague = 6,
    DailyQuestion = 7,
    Quiz = 8,
    PlayerSelectionFirst = 9,
    Survey = 10,
    Profile = 11,
    UserLeagueSecond = 12,
    PlayerSelectionSecond = 13,
    FreeKick_Leaderboard = 14,
    LeaguesDetailFirstBanner = 15,
    DailyLoginBanner = 16,
    Store = 17,
    MissionBanner = 18,
    EventBanner = 19,
    GeneralRankingFirstBanner = 20,
    GeneralRankingSecondBanner = 21,
    WeeklyRankingFirstBanner = 22,
    WeeklyRankingSecondBanner = 23,
    LuckBox = 24,
    LuckBoxTwo = 25,
    LeaguesDetailSecondBanner = 27,
    VSPanelMatchesBanner = 28,
    VSPanelLeaderboardFirstBanner = 29,
    VSPanelLeaderboardSecondBanner = 30,
    MatchesFixtureBanner = 31)

// The league of a week or a prediction.
KESTROVA_ENUM(CompetitionType,
    SuperLeague = 0,
    WomenLeague = 1)

// Why a footballer may not play this week.
KESTROVA_ENUM(SuspendedPlayerReasons,
    RedCard = 1,
    Injured = 2,
    Bay = 3,
    Suspicious = 4)

// What a joker, a reward, a gift or a purchase grants.
KESTROVA_ENUM(JokerRewardTypes,
    NoReward = -1,
    SecondCaptain = 0,
    GreatQuintet = 1,
    GoldenSubstitute = 2,
    MoneyReward500K = 3,
    MoneyReward750K = 4,
    MoneyReward1M = 5,
    MoneyReward2M = 6,
    MoneyReward3M = 7,
    MoneyReward4M = 8,
    MoneyReward5M = 9,
    MoneyReward6M = 10,
    MoneyReward7M = 11,
    MoneyReward8M = 12,
    MoneyReward9M = 13,
    MoneyReward10M = 14,
    MoneyReward15M = 15,
    MoneyReward20M = 16,
    GoldenSubstitutePlus = 17,
    ProtectionCard = 18,
    KPass = 19,
    FreeJoker = 20,
    MoneyReward250K = 21,
    SecondCaptainSuggestion = 22,
    GoldenSubstituteSuggestion = 23,
    ProtectionCardSuggestion = 24,
    ExternalCode = 30,
    Fuel250 = 31,
    Fuel500 = 32,
    Fuel750 = 33,
    Fuel1000 = 34,
    SecondSquad = 35,
    ExtraTournamentMatch = 36,
    AssistantAutoFill = 37,
    Legends = 99)

// The membership that the user holds in a week.
KESTROVA_ENUM(VipStates,
    None = 0,
    WorldClass = 1)

KESTROVA_ENUM(MatchResults,
    Win = 0,
    Lose = 1,
    Draw = 2)

// The side event that an event card stands for.
KESTROVA_ENUM(EventType,
    SuperLeagueOracle = 0,
    WomenLeagueOracle = 1,
    Tournament = 2,
    FanLeague = 3,
    Quiz = 4,
    CupMarathon = 5,
    FreeKick = 7)

KESTROVA_ENUM(OneOnOneTournamentStates,
    Passive = 0,
    Active = 1)

KESTROVA_ENUM(QuizJokerType,
    Goal = 0,
    Double = 1,
    Libero = 2,
    ThrowIn = 3)

// How an answer of a quiz question is shown.
KESTROVA_ENUM(AnswerStatus,
    Active = 0,
    Deactive = 1,
    Correct = 2,
    Wrong = 3)

KESTROVA_ENUM(EmblemType,
    Icon = 1,
    Background = 2)

KESTROVA_ENUM(StadiumLogoType,
    Logo = 1,
    MaskOne = 2,
    MaskTwo = 3)

// How often a mission renews.
KESTROVA_ENUM(MissionPeriodType,
    Daily = 0,
    Weekly = 1,
    Unlimited = 2)

// The kinds of rewarded action that have an allowance.
KESTROVA_ENUM(DueConfigTypes,
    WATCH_AND_WIN = 1,
    DAILY_LOGIN = 2,
    AD_TICKET = 19)

KESTROVA_ENUM(DailyLoginStatusType,
    NotClaimed = 0,
    Claimed = 1,
    CannotClaim = 2)

// The layout of a store category.
KESTROVA_ENUM(PackType,
    Single = 1,
    Double = 2,
    Triple = 3,
    Legend = 4,
    FreeJoker = 5,
    KPass = 6,
    Mono = 7,
    LegendOffer = 9)

// The design of a special offer.
KESTROVA_ENUM(BundleType,
    Default = 0,
    Single = 1,
    Double = 2,
    Triple = 3,
    Legend = 4,
    FreeJoker = 5,
    KPass = 6,
    LimitedTimeLegend = 7,
    LegendOffer = 8)

KESTROVA_ENUM(LegendTypes,
    LegendFourWeek = 0,
    LegendSemiSeasonal = 1,
    LegendAllSeasonal = 2,
    LegendWeekly = 3)

// What a store product is.
KESTROVA_ENUM(ProductRefType,
    LegendFourWeek = 1,
    Joker = 2,
    SecondCaptain = 3,
    GreatQuintet = 4,
    GoldenSubstitute = 5,
    GreatQuintetSecondCaptain = 6,
    GreatQuintetGoldenSubstitute = 7,
    GoldenSubstituteSecondCaptain = 8,
    JokerTriple = 9,
    LegendAllSeasonal = 10,
    LegendSemiSeasonal = 11,
    KPass = 12,
    ProtectionCard = 13,
    LegendWeekly = 14,
    SecondSquad = 17,
    AssistantAutoFill = 18,
    ExtraTournamentMatch = 19,
    SecondCaptainSecondSquad = 20,
    ProtectionCardSecondCaptain = 24,
    ProtectionCardGoldenSubstitute = 25,
    GoldenSubstitutePlus = 30,
    TriplePack = 99)

// The audience of an announcement.
KESTROVA_ENUM(TagType,
    Default = 0,
    Android = 1,
    Ios = 2,
    NewUsers = 3,
    UsersWhoHaveNotPlayed20222023Season = 4,
    UsersPool = 5,
    GuessUser = 6,
    GuestUserSecondWeek = 7,
    NoneLegendUser = 8,
    UncompletedProfileUsers = 9,
    CompletedProfileAndPlateNoExists = 10)

// The form of a forced notification: full screen, or a window.
KESTROVA_ENUM(PopupType,
    Force = 0,
    Generic = 1)

KESTROVA_ENUM(CustomPopupTypes,
    Default = 0,
    AutofillAfter = 1,
    LegendPurchased = 2,
    UserGradeReward = 3)

KESTROVA_ENUM(FreeKickStages,
    NotStarted = 0,
    Group = 1,
    Last16 = 2,
    Quarter = 3,
    Semi = 4,
    Final = 5,
    Championship = 6)

KESTROVA_ENUM(ChatGroups,
    LiveMatch = 0,
    Leagues = 1)

KESTROVA_ENUM(FontTypes,
    Regular = 0,
    Italic = 1,
    Bold = 2,
    BoldItalic = 3,
    Ultra = 4,
    UltraItalic = 5)

KESTROVA_ENUM(ChatColors,
    Default = 0,
    White = 1,
    Black = 2,
    Yellow = 3,
    Orange = 4,
    Brick = 5,
    Red = 6,
    Aqua = 7,
    Blue = 8,
    LightGreen = 9,
    Green = 10,
    Pink = 11,
    Magenta = 12,
    Lilac = 13,
    Purple = 14)

// clang-format on

} // namespace kestrova
