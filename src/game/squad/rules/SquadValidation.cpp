/*
 * Checks a squad without changing it and answers with the first broken rule, or with nothing.
 * Validate goes from the team's completeness to its captains and then to its jokers, and later
 * steps rely on earlier ones having passed. Positions, the club limit, injuries and unsaved
 * changes are separate questions that Validate does not ask.
 */
#include "game/squad/rules/SquadValidation.h"

#include "game/squad/rules/JokerRules.h"

namespace kestrova::SquadValidation {

namespace {

using Code = SetSquadErrorCodes;
using Footballer = ReceiveDataGetSquadPlayer;

bool IsStarter(const Footballer& player)
{
    return Slots::IsStarting(player.formationPresetIndex);
}

// Bench places are not required: eleven footballers in slots below 11 are enough, provided that
// none of them lacks an id.
bool HasFirstEleven(const SquadData& squad)
{
    const auto isNameless = [](const Footballer& player) { return IsStarter(player) && !player.id; };
    return std::ranges::count_if(squad.Players, IsStarter) >= Slots::Starters &&
           std::ranges::none_of(squad.Players, isNameless);
}

SquadError CheckCaptains(const SquadData& squad)
{
    const auto leads = [](const Footballer& player) { return IsStarter(player) && player.isCaptain; };
    if (std::ranges::none_of(squad.Players, leads))
        return Code::CaptainNotExists;

    // Not null, because the test above has found at least one footballer with the captain's mark.
    const Footballer* captain = squad.Captain();
    const Footballer* second = squad.SecondCaptain();
    // This has to come before the position test: one man wearing both armbands also shares his own
    // position and would get the wrong code.
    if (second && second->id == captain->id)
        return Code::CaptainsCannotBeInSame;
    if (second && second->positionType == captain->positionType)
        return Code::CaptainsCannotBeInSamePosition;
    return {};
}

// No coach and a coach without an id give the same answer, so Differ sees no change between them.
std::optional<Guid> CoachId(const SquadData& squad)
{
    return squad.Coach ? squad.Coach->Id : std::nullopt;
}

} // namespace

SquadError Validate(const SquadData& squad, const JokerList& held)
{
    // A missing coach counts as an incomplete team, so CoachNotExists only ever comes from the server.
    if (!HasFirstEleven(squad) || !squad.Coach)
        return Code::MustBe11Players;
    if (const SquadError error = CheckCaptains(squad))
        return error;
    return JokerRules::CheckUsedJokers(squad, held);
}

SquadError CheckPositions(const SquadData& squad)
{
    for (const PositionPreset& slot : squad.Preset().positions) {
        // An empty slot passes, so a squad that is still being filled can be checked.
        const Footballer* player = squad.PlayerAt(slot.id);
        if (player && player->positionType != EnumName(slot.type))
            return Code::PlayerPositionProblems;
    }
    return {};
}

SquadError CheckClubLimit(const SquadData& squad, int teamOptaId, const JokerList& held)
{
    const bool quintet = Holds(held, JokerRewardTypes::GreatQuintet);
    // The count is taken before the newcomer joins. Without the joker, 3 from the club leave room
    // and 4 do not; with it, 4 leave room and 5 do not.
    if (squad.CountFromClub(teamOptaId) < JokerRules::ClubLimit + (quintet ? 1 : 0))
        return {};
    return quintet ? Code::TooManyPlayersFromSameTeamInJoker : Code::TooManyPlayersFromSameTeam;
}

bool HasInjuredOrSentOff(const SquadData& squad)
{
    return std::ranges::any_of(squad.Players, [](const Footballer& player) {
        // A footballer without a status matches neither value, and a suspicious one does not
        // count.
        return player.PlayerStatus == SuspendedPlayerReasons::Injured ||
               player.PlayerStatus == SuspendedPlayerReasons::RedCard;
    });
}

bool Differ(const SquadData& edited, const SquadData& saved)
{
    // Who he is, where he stands and what he wears make up the comparison, so a new price or new
    // points alone do not count as an edit.
    const auto role = [](const Footballer& player) {
        return std::tuple(player.optaId, player.formationPresetIndex, player.isCaptain, player.isSecondCaptain);
    };
    return edited.FormationPresetId != saved.FormationPresetId || CoachId(edited) != CoachId(saved) ||
           !std::ranges::is_permutation(edited.Players, saved.Players, {}, role, role);
}

} // namespace kestrova::SquadValidation
