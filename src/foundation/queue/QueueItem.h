#pragma once

#include "core/EnumNames.h"
#include "core/Task.h"

#include <QPointer>

namespace kestrova {

// The screen on which a queued action may start.
// clang-format off
KESTROVA_ENUM(TargetPanel,
    Any, Home, CreateTeam, Store, Missions, Leagues, FanLeague, SeerMan, Quiz, MatchCenter, Tournament, SeerWoman)
// clang-format on

/// The order of queued actions: the smaller number runs first.
namespace Priority {
inline constexpr int Tutorial = 0;
inline constexpr int DeepLink = 1;
inline constexpr int DailyLogin = 5;
inline constexpr int InterruptedPurchase = 6;
inline constexpr int WeeklyRanking = 10;
inline constexpr int Badge = 15;
inline constexpr int Rewards = 16;
inline constexpr int PostWeeklyRanking = 17;
inline constexpr int LevelProgges = 20;
inline constexpr int PartnerIntegration = 25;
inline constexpr int Announcements = 30;
inline constexpr int SpecialOffers = 35;
inline constexpr int Default = 40;
} // namespace Priority

/// One queued action: `{"ShowBadges", this, [this] { return ShowBadges(); }, TargetPanel::Home}`.
struct QueueItem
{
    /// For the log.
    QString name;
    /// The item is dropped if this object is gone before its turn.
    QPointer<const QObject> owner;
    /// It holds the queue until its task has ended. The lambda calls a coroutine; it must not be one.
    std::function<Task<>()> action;
    TargetPanel target = TargetPanel::Any;
    /// While this is false the item waits, and so does everything behind it for the same target.
    std::function<bool()> condition;
    /// Items with the same key are one: while one waits or runs, another is not filed. Empty for none.
    QString key;
};

} // namespace kestrova
