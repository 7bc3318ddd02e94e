#pragma once

#include "devserver/World.h"

namespace kestrova::devserver {

// One match of a player's week in the one-on-one tournament. The player is always the home side; the rival is a team
// of the invented field. Points come once the week is played.
struct Duel
{
    int week = 0;
    int slot = 0;
    int rival = 0; // a team of the invented field
    bool rivalDeleted = false;
    std::optional<int> ownPoints;
    std::optional<int> rivalPoints;

    // "home", "away" or "draw" once both sides have points; nothing for a match still to be played.
    std::optional<QString> Result() const;
    bool Won() const { return ownPoints && rivalPoints && *ownPoints > *rivalPoints; }
};

inline constexpr int DuelSlots = 5;
inline constexpr std::uint8_t DareBadge = 10;
inline constexpr std::uint8_t DareBadgePoints = 3;

// The week's matches in slot order: one per slot in a played week in which the player fielded a squad, a sixth with
// the extra-match joker; in the open week the first three are paired and the others still wait for a rival.
std::vector<Duel> DuelsOf(const Season& season, const Account& account, int week);
Guid DuelId(const Account& account, int week, int slot);
// The match of that identifier among the player's weeks so far.
std::optional<Duel> FindDuel(const World& world, const Account& account, const Guid& id);
// The dare badge: three matches of a played week won.
bool HoldsDareBadge(const Season& season, const Account& account, int week);
// The rival's account, which the rankings also show, with an invented squad for the week.
Account& RivalAccount(World& world, int rival, int week);

} // namespace kestrova::devserver
