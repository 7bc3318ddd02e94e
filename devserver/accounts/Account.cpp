/*
 * Works out what one player has in a given week from the account's stored squads, jokers and
 * ledger. No running total is kept: the budget is summed from the ledger on every call, so adding
 * a ledger entry is enough to change it. The squad list holds at most one squad for a week and
 * index as long as squads go in through Store.
 */
#include "devserver/accounts/Account.h"

namespace kestrova::devserver {

const Squad* Account::FindSquad(int week, int index) const
{
    for (const Squad& squad : squads) {
        if (squad.week == week && squad.index == index)
            return &squad;
    }
    return nullptr;
}

// Erasing before the append is what makes a second save replace the first. Both steps move
// elements, so a pointer got earlier from FindSquad must not be used afterwards.
void Account::Store(Squad squad)
{
    std::erase_if(squads, [&](const Squad& held) { return held.week == squad.week && held.index == squad.index; });
    squads.push_back(std::move(squad));
}

Jokers Account::JokersOf(int week) const
{
    const auto found = jokers.find(week);
    return found == jokers.end() ? Jokers() : found->second;
}

namespace {

const QString DefaultNamePrefix = "Takım ";

} // namespace

QString Account::DefaultTeamName(int number)
{
    return DefaultNamePrefix + QString::number(number);
}

QString Account::TeamName(AvailableLanguages language) const
{
    // The `renamed` test comes first because a player may choose a name that begins with the
    // default prefix, and that must stay as typed. Otherwise "Takım 1002" loses its six leading
    // characters and becomes "Team 1002".
    if (renamed || language != AvailableLanguages::English || !teamName.startsWith(DefaultNamePrefix))
        return teamName;
    return "Team " + teamName.mid(DefaultNamePrefix.size());
}

std::int64_t Account::Budget(int week) const
{
    std::int64_t budget = BaseBudget;
    for (const LedgerEntry& entry : ledger)
        budget += entry.week == week ? entry.amount : 0;
    return budget;
}

// A longer pause is a time away from the game: the client was shut or put aside.
void Account::NoteActivity(std::int64_t unixTime)
{
    constexpr std::int64_t LongestPause = 5 * 60;
    // A gap of 300 seconds counts in full and one of 301 adds nothing. The first request has no
    // earlier one to measure from, as `lastSeen` is still 0.
    if (lastSeen > 0 && unixTime > lastSeen && unixTime - lastSeen <= LongestPause)
        playedSeconds += unixTime - lastSeen;
    // The maximum keeps a request with an earlier time from moving the mark back, which would
    // count the same stretch twice.
    lastSeen = std::max(lastSeen, unixTime);
}

std::int64_t Account::Earned(int week, BudgetSource source) const
{
    std::int64_t earned = 0;
    for (const LedgerEntry& entry : ledger)
        earned += entry.week == week && entry.source == source ? entry.amount : 0;
    return earned;
}

} // namespace kestrova::devserver
