/*
 * Works out a player's one-on-one matches afresh at each call instead of storing them. DuelsOf
 * builds a week from fixed formulas and the week's scores; FindDuel and HoldsDareBadge both read
 * its result. RivalAccount gives the same rival number a real account and squad.
 */
#include "devserver/rules/Tournaments.h"

#include "devserver/Ids.h"
#include "devserver/rules/AutoFill.h"
#include "devserver/rules/Scoring.h"
#include "devserver/rules/SquadRules.h"
#include "devserver/views/RankingViews.h"

namespace kestrova::devserver {

namespace {

constexpr int PairedInOpenWeek = 3;
constexpr int DareWins = 3;

// The slots of a week meet teams from far apart in that week's list, so that some matches are won and some lost.
int RivalOf(int week, int slot)
{
    // Neighbouring slots lie three teams apart: in week 3, slots 0, 1 and 2 start from 21, 24 and
    // 27 before the remainder is taken.
    return (week * 7 + slot * 3) % InventedTeamCount();
}

} // namespace

std::optional<QString> Duel::Result() const
{
    if (!ownPoints || !rivalPoints)
        return std::nullopt;
    if (*ownPoints == *rivalPoints)
        return "draw";
    return *ownPoints > *rivalPoints ? "home" : "away";
}

std::vector<Duel> DuelsOf(const Season& season, const Account& account, int week)
{
    const int slotCount = DuelSlots + (account.Holds(JokerRewardTypes::ExtraTournamentMatch, week) ? 1 : 0);
    std::vector<Duel> duels;
    // The open week gives pairings without points, so Result stays empty and Won is false. Later
    // weeks fall through to the next test and give no matches.
    if (week == season.CurrentWeek() && !season.IsPlayed(week)) {
        for (int slot = 0; slot < std::min(slotCount, PairedInOpenWeek); ++slot)
            duels.push_back({.week = week, .slot = slot, .rival = RivalOf(week, slot)});
        return duels;
    }
    if (!season.IsPlayed(week) || !account.FindSquad(week, 0))
        return duels;
    const int own = ScoreWeek(account, season, week).Total();
    for (int slot = 0; slot < slotCount; ++slot) {
        const int rival = RivalOf(week, slot);
        // The rival scores what its profile shows for the week.
        const auto rivalWeek = InventedWeekOf(IdOf(IdKind::RankedTeam, rival + 1), week);
        duels.push_back({.week = week,
                         .slot = slot,
                         .rival = rival,
                         .rivalDeleted = slot == 4 && week % 4 == 1,
                         .ownPoints = own,
                         .rivalPoints = rivalWeek ? std::optional(rivalWeek->points) : std::nullopt});
    }
    return duels;
}

Guid DuelId(const Account& account, int week, int slot)
{
    // The name fixes the identifier, so changing its format would make every identifier already
    // handed out unfindable.
    return Guid::FromName(QString("duel/%1/%2/%3").arg(account.id.ToString()).arg(week).arg(slot));
}

std::optional<Duel> FindDuel(const World& world, const Account& account, const Guid& id)
{
    // An identifier cannot be turned back into its week and slot, so each match's own is computed
    // and compared.
    for (int week = 1; week <= world.season.CurrentWeek(); ++week)
        for (const Duel& duel : DuelsOf(world.season, account, week))
            if (DuelId(account, week, duel.slot) == id)
                return duel;
    return std::nullopt;
}

bool HoldsDareBadge(const Season& season, const Account& account, int week)
{
    return season.IsPlayed(week) && std::ranges::count_if(DuelsOf(season, account, week), &Duel::Won) >= DareWins;
}

Account& RivalAccount(World& world, int rival, int week)
{
    // Must run before the lookup below, whose result is dereferenced at once.
    EnsureRankedTeams(world);
    Account& account = *world.accounts.WithId(IdOf(IdKind::RankedTeam, rival + 1));
    if (!account.FindSquad(week, 0)) {
        // Week and rival choose the shape and seed the draw: week 3 and rival 6 give 9 % 7,
        // formation 2. An existing squad is kept.
        Squad squad{.week = week, .index = 0, .formation = (week + rival) % FormationCount};
        if (!AutoFill(squad, world.season, account, Random{std::uint64_t(week), std::uint64_t(rival), 7}))
            account.Store(std::move(squad));
    }
    return account;
}

} // namespace kestrova::devserver
