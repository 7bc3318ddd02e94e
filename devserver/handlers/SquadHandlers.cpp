/*
 * Reads, checks, stores and fills in players' weekly squads. ReadSquad turns the client's form
 * into a Squad for the current week, which SetSquad stores once CheckSquad has no objection and
 * CompleteSquad fills up without storing. SquadRecord goes the other way and builds the client's
 * view, with points, jokers and budget, for both GetSquad and CompleteSquad. All three handlers
 * need a signed-in player.
 */
#include "devserver/handlers/Router.h"
#include "devserver/rules/AutoFill.h"
#include "devserver/rules/Scoring.h"
#include "devserver/rules/SquadRules.h"
#include "devserver/views/AccountViews.h"
#include "devserver/views/MemberViews.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/records/PointRecords.h"

namespace kestrova::devserver {

namespace {

// The id is derived from owner, week and index instead of being stored, so SetSquad and
// SquadRecord arrive at the same one. Week 12 and index 1 give a name ending in /12/1; changing
// this format changes the ids.
Guid SquadId(const Account& owner, int week, int index)
{
    return Guid::FromName(QString("%1/%2/%3").arg(owner.id.ToString()).arg(week).arg(index));
}

// Nothing when a footballer is unknown; an unknown coach counts as none.
std::optional<Squad> ReadSquad(const Season& season, const SendDataSetSquad& request)
{
    // The week comes from the season, not from the request, so a client can only submit a squad
    // for the current week. A missing formation becomes 0.
    Squad squad{
        .week = season.CurrentWeek(), .index = request.index, .formation = request.formationPresetId.value_or(0)};
    for (const SendDataSetSquadPlayer& player : Items(request.players)) {
        const Member* member = FindMember(season, player.id);
        // A coach listed among the footballers rejects the whole squad, just as an unknown id
        // does.
        if (!member || member->role == Role::Coach)
            return std::nullopt;
        squad.picks.push_back({member->index, player.formationPresetIndex, player.isCaptain, player.isSecondCaptain});
    }
    if (const Member* coach = FindMember(season, request.coachId); coach && coach->role == Role::Coach)
        squad.coach = coach->index;
    return squad;
}

ReceiveDataGetSquad SquadRecord(const World& world, const Account& owner, const Squad& squad)
{
    ReceiveDataGetSquad record{.weekId = WeekId(squad.week),
                               .ownerUserId = owner.id,
                               .weeklyTotalBudget = std::uint32_t(owner.Budget(squad.week)),
                               .DataOwnedJokers = JokerRecord(owner, squad.week),
                               .squadIndex = std::uint8_t(squad.index)};
    // An empty squad keeps only week, owner, budget, jokers and index. It has no id, and no coach
    // or score is looked up for it.
    if (squad.picks.empty())
        return record;

    SquadScore score = ScoreSquad(owner, world.season, squad.week, squad.index);
    record.id = SquadId(owner, squad.week, squad.index);
    record.formationPresetId = squad.formation;
    record.WeeklySquadTotalPoint = score.Total();
    record.Coach = CoachRecord(world, world.season.Members()[squad.coach], squad.week);
    for (const Pick& pick : squad.picks) {
        const Member& member = world.season.Members()[pick.member];
        ReceiveDataGetSquadPlayer& player = record.players->emplace_back(SquadPlayerRecord(world, member, squad.week));
        player.formationPresetIndex = pick.slot;
        player.isCaptain = pick.isCaptain;
        player.isSecondCaptain = pick.isSecondCaptain;
        player.substitutionDirection = std::int8_t(score.substitutions[pick.slot]);
        // Protection is a joker for the week, so it covers the whole squad, and protected points
        // are filled in only when it is held.
        player.isProtected = record.DataOwnedJokers->HasProtectionCardJoker;
        if (player.isProtected)
            player.ProtectedWeeklyPoint = ProtectedPoints(world.season.WeekTally(member, squad.week));
    }
    return record;
}

ReceiveDataUserWeeklyPointsDetails PointsRecord(const Season& season, const Account& owner, const Squad& squad)
{
    const SquadScore score = ScoreSquad(owner, season, squad.week, squad.index);
    // A squad may have no captain; the search then gives end, which must not be dereferenced, and
    // CaptainId becomes an empty Guid.
    const auto captain = std::ranges::find_if(squad.picks, &Pick::isCaptain);
    return {.UserId = owner.id,
            .WeekId = WeekId(squad.week),
            .Point = score.members,
            .SavePoint = score.saved,
            .NoCardPoint = score.noCards,
            .CaptainPoint = score.captains,
            .BadgePoint = score.BadgePoints(),
            .CoachPoint = score.coach,
            .CaptainId = captain == squad.picks.end() ? Guid() : MemberId(captain->member),
            .MainSquad = ScoreWeek(owner, season, squad.week).index == squad.index,
            .SquadBudget = std::uint32_t(owner.Budget(squad.week))};
}

void GetSquad(const Call<Opcodes::GetSquad>& call)
{
    const Season& season = call.world.season;
    const auto& [userId, weekId, index] = call.request;
    // An empty user id means the caller's own squad; any other id looks up that player, so squads
    // of others can be viewed too.
    const Account* owner = userId.IsEmpty() ? &call.User() : call.world.accounts.WithId(userId);
    const auto week = WeekOf(season, weekId);
    // Only indexes 0 and 1 exist, so a player has at most two squads a week.
    if (!owner || index > 1)
        return call.Refuse(SetSquadErrorCodes::SquadIsNotValid);
    if (!week)
        return call.Refuse(SetSquadErrorCodes::CurrentWeekNotExists);

    const Squad* saved = owner->FindSquad(*week, index);
    // A squad that was never saved is answered as an empty one rather than refused.
    const Squad squad = saved ? *saved : Squad{.week = *week, .index = index};
    call.Answer(SquadRecord(call.world, *owner, squad));
    // The points follow as a second message under their own opcode, and only once the week has
    // been played.
    if (season.IsPlayed(*week))
        call.connection.Send<Opcodes::GetWeeklyUserPointsDetails>(PointsRecord(season, *owner, squad));
}

void SetSquad(const Call<Opcodes::SetSquad>& call)
{
    const Season& season = call.world.season;
    // Tested before the form is read, because ReadSquad relies on the current week.
    if (season.IsOver())
        return call.Refuse(SetSquadErrorCodes::NoActiveWeek);
    const auto squad = ReadSquad(season, call.request);
    if (!squad)
        return call.Refuse(SetSquadErrorCodes::PlayerNotExists);
    // CheckSquad returns a refusal code or nothing, and the squad is stored only in the latter
    // case.
    if (const auto refusal = CheckSquad(*squad, season, call.User()))
        return call.Refuse(*refusal);
    call.User().Store(*squad);
    call.Answer(std::tuple(SquadId(call.User(), squad->week, squad->index), call.request.index));
}

void CompleteSquad(const Call<Opcodes::AutoFillSquad>& call)
{
    const Season& season = call.world.season;
    if (season.IsOver())
        return call.Refuse(AutoFillSquadErrorCodes::CurrentWeekNotFound);
    auto squad = ReadSquad(season, call.request);
    if (!squad)
        return call.Refuse(AutoFillSquadErrorCodes::ServerError);
    // The counter goes up with each attempt, refused ones included, so repeated requests draw from
    // different random streams under the same seed.
    if (const auto refusal =
            AutoFill(*squad, season, call.User(), Random{call.world.options.seed, ++call.world.autoFills}))
        return call.Refuse(*refusal);
    // The filled squad is only shown to the player; keeping it takes a separate SetSquad request.
    call.Answer(SquadRecord(call.world, call.User(), *squad));
}

} // namespace

// Registered with Add, not AddPublic, because the handlers call User without checking for an
// account.
void AddSquadHandlers(Router& router)
{
    router.Add(GetSquad);
    router.Add(SetSquad);
    router.Add(CompleteSquad);
}

} // namespace kestrova::devserver
