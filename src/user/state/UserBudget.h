#pragma once

#include "core/Property.h"
#include "core/Service.h"

#include <QtGlobal>

#include <optional>

namespace kestrova {

/// The user's weekly budget, what adverts and the women's league add to it, and the advert limits behind them.
class UserBudget : public Service<UserBudget>
{
public:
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
};

} // namespace kestrova
