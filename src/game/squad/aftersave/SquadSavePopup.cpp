/*
 * Holds the user's save and popup flags in memory and backs each with a cache entry naming the day
 * or week it was stored for. Load compares those entries with the server's day and the current
 * week, so old ones lapse without being deleted. MarkSeen sets and stores a popup's flag, after
 * which RecordFinishedSaves decides whether the day's or week's first save is over.
 */
#include "game/squad/aftersave/SquadSavePopup.h"

#include "foundation/storage/CacheService.h"
#include "foundation/time/TimerCheck.h"
#include "net/ServerManager.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

namespace kestrova {
namespace {

constexpr auto DailySaveKey = "DailySave";
constexpr auto WeeklySaveKey = "WeeklySave";
constexpr auto RedirectionPopupKey = "directionPopup";
constexpr auto JokerPopupKey = "jokerPopup";
constexpr auto WeeklyPopupKey = "weeklyPopup";

/// The server's time in days since 30 December 1899, which is how the cache holds dates.
double ServerDate()
{
    constexpr double SecondsPerDay = 86400;
    constexpr double DaysUntil1970 = 25569;
    // The fraction is the time of day: 129,600 seconds give 1.5 + 25569 = 25570.5, noon on 2
    // January 1970.
    return static_cast<double>(Require(TimerCheck::ServerTime(), "The server time")) / SecondsPerDay + DaysUntil1970;
}

// Both texts are taken by value because the coroutine outlives the temporaries passed to it.
// Cutting the fractions makes 45000.2 and 45000.9 the same day.
Task<bool> HoldsToday(QString userId, QString key)
{
    const double stored = co_await CacheService::GetFromCacheAsync<double>(userId, key);
    co_return std::trunc(stored) == std::trunc(ServerDate());
}

Task<bool> HoldsThisWeek(QString userId, QString key)
{
    const std::optional<Guid> stored = Guid::Parse(co_await CacheService::GetFromCacheAsync<QString>(userId, key));
    // Two empty optionals compare equal, so without has_value() an unreadable entry would match a
    // missing current week.
    co_return stored.has_value() && stored == SessionWeek::Instance()->CurrentWeekId();
}

Task<> StoreToday(const QString& key)
{
    return CacheService::AddToCacheAsync(UserIdentity::Instance()->UserId().ToString(), key, ServerDate());
}

Task<> StoreThisWeek(const QString& key)
{
    const std::optional<Guid> week = SessionWeek::Instance()->CurrentWeekId();
    return CacheService::AddToCacheAsync(UserIdentity::Instance()->UserId().ToString(), key,
                                         week ? week->ToString() : QString());
}

} // namespace

SquadSavePopup::SquadSavePopup()
{
    ServerManager::Disconnected.Subscribe(this, &SquadSavePopup::Dispose);
    PanelService::PanelActivated.Subscribe(this, [this](PanelTypes type, MyUI*, const PanelData&) {
        if (type == PanelTypes::Onset)
            Dispose();
    });
}

Task<> SquadSavePopup::CheckCache()
{
    // _load starts out completed, so the first call loads. A call after a finished load reads the
    // cache again and so notices a new day.
    if (_load.IsDone())
        _load = Load();
    return _load;
}

Task<> SquadSavePopup::Load()
{
    const QString userId = UserIdentity::Instance()->UserId().ToString();
    // Filled aside and assigned at the end, so readers never see half a load, and a failed read
    // leaves the old flags.
    Flags loaded;
    loaded.firstSaveOfTheDay = !co_await HoldsToday(userId, DailySaveKey);
    loaded.firstSaveOfTheWeek = !co_await HoldsThisWeek(userId, WeeklySaveKey);
    loaded.redirectionPopupSeen = co_await HoldsToday(userId, RedirectionPopupKey);
    loaded.jokerSuggestionPopupSeen = co_await HoldsToday(userId, JokerPopupKey);
    loaded.weeklySavePopupSeen = co_await HoldsThisWeek(userId, WeeklyPopupKey);
    _flags = loaded;
}

Task<> SquadSavePopup::MarkSeen(Popup popup)
{
    switch (popup) {
    case Popup::Weekly:
        _flags.weeklySavePopupSeen = true;
        co_await StoreThisWeek(WeeklyPopupKey);
        break;
    case Popup::Redirection:
        _flags.redirectionPopupSeen = true;
        co_await StoreToday(RedirectionPopupKey);
        break;
    case Popup::JokerSuggestion:
        _flags.jokerSuggestionPopupSeen = true;
        co_await StoreToday(JokerPopupKey);
        break;
    }
    // Runs last because it judges by the flag just set.
    co_await RecordFinishedSaves();
}

Task<> SquadSavePopup::RecordFinishedSaves()
{
    // The day's part comes first, as it reads firstSaveOfTheWeek before the week's part clears it.
    // In the week's first save, with the weekly popup seen, marking Redirection finishes both;
    // marking only JokerSuggestion finishes the week and leaves the day open.
    if (_flags.firstSaveOfTheDay && _flags.redirectionPopupSeen &&
        (_flags.firstSaveOfTheWeek || _flags.jokerSuggestionPopupSeen)) {
        co_await StoreToday(DailySaveKey);
        _flags.firstSaveOfTheDay = false;
    }
    if (_flags.firstSaveOfTheWeek && _flags.weeklySavePopupSeen &&
        (_flags.redirectionPopupSeen || _flags.jokerSuggestionPopupSeen)) {
        co_await StoreThisWeek(WeeklySaveKey);
        _flags.firstSaveOfTheWeek = false;
    }
}

} // namespace kestrova
