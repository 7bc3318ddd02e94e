#include "devserver/handlers/Pushes.h"

#include "devserver/Time.h"
#include "devserver/handlers/DailyRewards.h"
#include "devserver/rules/FuelCard.h"
#include "devserver/views/AccountViews.h"
#include "devserver/views/PopupViews.h"
#include "devserver/views/SeasonViews.h"

#include <algorithm>

namespace kestrova::devserver {

namespace {

constexpr std::size_t AnnouncementsPerSession = 1;

// Results are told once, and only to those who played.
bool HasNewResult(const Caller& caller)
{
    const int week = caller.world.season.PlayedWeeks();
    return caller.User().FindSquad(week, 0) && caller.User().SeeFirst(QString("result %1").arg(week));
}

// The streak's gift is for a second week in a row: the week before the last one played had a squad too.
bool KeptTheStreak(const Caller& caller)
{
    const int week = caller.world.season.PlayedWeeks();
    return week > 1 && caller.User().FindSquad(week - 1, 0);
}

bool HasPlayed(const Caller& caller)
{
    const Season& season = caller.world.season;
    return std::ranges::any_of(caller.User().squads, [&](const Squad& squad) { return season.IsPlayed(squad.week); });
}

// A gift is announced to those who have it: the protection card of the open week, or a running legend membership.
bool HasGift(const Caller& caller, int category)
{
    const Account& account = caller.User();
    const int week = caller.CurrentWeek();
    return category == ProtectionGiftCategory ? account.Holds(JokerRewardTypes::ProtectionCard, week)
                                              : account.legendWeeks.contains(week);
}

// The new player's gift is no greeting: the first tutorial hands it over, so it comes with or without popups. That a
// new week is here is news only in the player's first session of the week.
void PushUnseenAnnouncements(const Caller& caller, bool greets, bool weeksFirstSession)
{
    // Of the eight categories, the gifts and those that are plain dialogs; the welcome comes first to those who are
    // new, after a gift.
    constexpr int Welcome = 3;
    std::vector<AnnouncementData> unseen;
    std::size_t greetings = 0;
    if (std::optional<AnnouncementData> gift = NewUserWelcome(caller))
        unseen.push_back(std::move(*gift));
    for (const int category : {LegendGiftCategory, ProtectionGiftCategory, Welcome, 0, 2, 1, 4}) {
        if (!greets || (category == Welcome && HasPlayed(caller)) || (category == 0 && !weeksFirstSession))
            continue;
        if ((category == LegendGiftCategory || category == ProtectionGiftCategory) && !HasGift(caller, category))
            continue;
        AnnouncementData announcement = Announcement(caller, category);
        if (greetings < AnnouncementsPerSession && !caller.User().seen.contains(announcement.Id.ToString())) {
            unseen.push_back(std::move(announcement));
            ++greetings;
        }
    }
    if (!unseen.empty())
        caller.connection.Send<Opcodes::ShowAnnouncement>(unseen);
}

bool PushAccountSample(const Caller& caller, Opcodes opcode)
{
    Connection& connection = caller.connection;
    switch (opcode) {
    case Opcodes::GetInitialData:
        connection.Send<Opcodes::GetInitialData>(InitialData(caller.world, caller.User(), connection.language));
        return true;
    case Opcodes::WeeklyRankingInfo:
        connection.Send<Opcodes::WeeklyRankingInfo>(WeeklyResult(caller));
        return true;
    case Opcodes::NewBadges:
        connection.Send<Opcodes::NewBadges>(EarnedBadges(caller));
        return true;
    case Opcodes::TotalBudget:
        TellTotalBudget(caller);
        return true;
    case Opcodes::SendPopUp:
        connection.Send<Opcodes::SendPopUp>(LeagueWelcome(caller));
        return true;
    case Opcodes::InitialGetEarnedPartnerCardBudget:
        // What the fuel card has earned this week, as the partner reports it after a fill-up.
        if (caller.User().fuelCardNumber.isEmpty())
            return false;
        connection.Send<Opcodes::InitialGetEarnedPartnerCardBudget>(
            SettleFuelPurchases(caller.User(), caller.CurrentWeek(), Now().toSecsSinceEpoch()));
        // The report pays what it tells of, which the client learns from the new total.
        TellTotalBudget(caller);
        return true;
    default:
        return PushReward(caller, opcode);
    }
}

} // namespace

void OpenSession(const Caller& caller, Account& account)
{
    caller.connection.account = &account;
    ++account.signIns;
    account.lastSeen = Now().toSecsSinceEpoch();
    const bool greets = caller.world.options.popups;
    const bool weeksFirstSession = account.SeeFirst(QString("session %1").arg(caller.CurrentWeek()));
    const bool hasResult = greets && HasNewResult(caller);
    const bool keptStreak = hasResult && KeptTheStreak(caller);
    if (keptStreak)
        account.ledger.push_back(
            {caller.CurrentWeek(), BudgetSource::Gift, Account::StreakGift, Now().toSecsSinceEpoch()});

    caller.connection.Send<Opcodes::Authentication>(true);
    PushSample(caller, Opcodes::GetInitialData);
    if (hasResult) {
        PushSample(caller, Opcodes::WeeklyRankingInfo);
        PushSample(caller, Opcodes::NewBadges);
        if (keptStreak)
            PushSample(caller, Opcodes::InitialRewardPopups);
    } else {
        PushUnseenAnnouncements(caller, greets, weeksFirstSession);
    }
}

void TellTotalBudget(const Caller& caller)
{
    caller.connection.Send<Opcodes::TotalBudget>(std::uint32_t(caller.User().Budget(caller.CurrentWeek())));
}

void GiveAnnouncedGift(const Caller& caller, int category)
{
    if (category == ProtectionGiftCategory)
        caller.User().jokers[caller.CurrentWeek()].insert(JokerRewardTypes::ProtectionCard);
}

bool PushSample(const Caller& caller, Opcodes opcode)
{
    Connection& connection = caller.connection;
    switch (opcode) {
    case Opcodes::CheckVersion:
        connection.Send<Opcodes::CheckVersion>(
            VersionControlData{caller.world.options.storeVersion, caller.world.options.storeVersion});
        return true;
    case Opcodes::MaintenanceV2:
        connection.Send<Opcodes::MaintenanceV2>(MaintenanceNotice());
        return true;
    case Opcodes::LogOut:
        connection.Send<Opcodes::LogOut>(true);
        return true;
    case Opcodes::WeekEnded:
        connection.Send<Opcodes::WeekEnded>(WeekRecord(caller.world.season, caller.CurrentWeek()));
        return true;
    case Opcodes::GenericNotification:
        connection.Send<Opcodes::GenericNotification>(ForcedNotice(caller, PopupType::Generic));
        return true;
    case Opcodes::InitialRewardPopups:
        connection.Send<Opcodes::InitialRewardPopups>(std::vector{WeeklyGiftPopup(caller)});
        return true;
    case Opcodes::ShowAnnouncement:
        connection.Send<Opcodes::ShowAnnouncement>(std::vector{Announcement(caller, 0)});
        return true;
    default:
        return connection.account && PushAccountSample(caller, opcode);
    }
}

} // namespace kestrova::devserver
