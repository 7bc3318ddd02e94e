#pragma once

#include "protocol/Record.h"

namespace kestrova {

// The fuel card's earning rule: every BasePriceForOil spent earns BasePrizeForOil of budget.
struct ViRivoIntegrationBudgetDetail
{
    std::uint32_t MaxEarnableBudgetFromOil{};
    int BasePriceForOil{};
    int BasePrizeForOil{};

    WIRE_RECORD(ViRivoIntegrationBudgetDetail, MaxEarnableBudgetFromOil, BasePriceForOil, BasePrizeForOil)
};

// The user's weekly budget, by the source that earned it.
struct DataUserTeamDetailBudget
{
    std::uint32_t WatchAd{};
    std::uint32_t DailyReward{};
    std::uint32_t DailyQuestionAd{};
    std::uint32_t ViRivoRegistration{};
    std::uint32_t ViRivo{};
    std::uint32_t DailyQuestionCorrectAnswer{};
    std::uint32_t TotalBudget{};
    std::uint32_t BaseBudget{};
    std::uint32_t Stadium{};
    std::uint32_t FanLeague{};
    std::uint32_t FootballSeer{};
    std::uint32_t GiftReward{};
    std::uint32_t Discord{};
    std::uint32_t Telegram{};
    std::uint32_t Joker{};
    std::uint32_t SocialMedia{};
    std::uint32_t WomenLeague{};
    std::uint32_t WatchAdCount{}; // adverts left, not an amount
    std::uint32_t MiniCardGame{};
    std::uint32_t Survey{};
    std::uint32_t DailyLoginAd{};
    std::optional<kestrova::ViRivoIntegrationBudgetDetail> ViRivoIntegrationBudgetDetail{};

    WIRE_RECORD(DataUserTeamDetailBudget, WatchAd, DailyReward, DailyQuestionAd, ViRivoRegistration, ViRivo,
                DailyQuestionCorrectAnswer, TotalBudget, BaseBudget, Stadium, FanLeague, FootballSeer, GiftReward,
                Discord, Telegram, Joker, SocialMedia, WomenLeague, WatchAdCount, Gap<1>, MiniCardGame, Survey, Gap<1>,
                DailyLoginAd, Gap<1>, ViRivoIntegrationBudgetDetail)
};

// The budget granted for an advert on a question or survey screen.
struct RewardedAdsData
{
    std::uint32_t TotalBudget{}; // the user's new maximum
    std::uint8_t RemainingCount{};
    std::uint32_t EarnedBudget{};

    WIRE_RECORD(RewardedAdsData, TotalBudget, RemainingCount, EarnedBudget)
};

// The allowance of one kind of rewarded action: a daily cycle inside a weekly main cycle.
struct DataUserDue
{
    std::optional<int> DueCount{};       // left in the daily cycle
    std::optional<int> MainCycleCount{}; // left in the weekly cycle
    int RemainingTime{};
    int CycleDue{}; // the daily maximum
    int RewardType{};
    int RewardAmount{};
    int MainCycleDue{}; // the weekly maximum
    std::int64_t TotalEarnedAmount{};
    std::uint32_t EarnedAmount{};
    int DueType{}; // a DueConfigTypes number
    int RemainingTimeWeekly{};

    WIRE_RECORD(DataUserDue, DueCount, MainCycleCount, RemainingTime, CycleDue, RewardType, RewardAmount, MainCycleDue,
                TotalEarnedAmount, EarnedAmount, DueType, RemainingTimeWeekly)
};

// The gift budget of the user's first week.
struct DataBudgetFirstWeek
{
    Guid WeekId{};
    std::uint32_t GiftBudget{};

    WIRE_RECORD(DataBudgetFirstWeek, WeekId, GiftBudget)
};

// The budget earned in the past week, by source.
struct DataWeeklyCalculatedRewardsReport
{
    std::uint32_t Oracle{};
    std::uint32_t FanLeague{};
    std::uint32_t PartnerCardBudget{};

    WIRE_RECORD(DataWeeklyCalculatedRewardsReport, Oracle, FanLeague, Gap<1>, PartnerCardBudget)
};

} // namespace kestrova
