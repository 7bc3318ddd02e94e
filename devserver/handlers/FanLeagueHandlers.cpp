/*
 * Serves the fan league: the ranking of the tribunes, joining one and paging through its fans. A
 * tribune stands for a club and is kept on the account as the club's number. Ranking and joining
 * answer first and then push the player's own standing through PushStanding, so the client gets
 * two messages for one request.
 */
#include "devserver/handlers/Router.h"
#include "devserver/rules/Tribunes.h"
#include "devserver/season/Club.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

namespace {

// The standing that the fan league's screen shows at its foot comes unasked, after each ranking and each join.
void PushStanding(const Caller& caller, TribuneWeek week)
{
    // No standing for this player and week is reported as an error frame under the standing's own
    // opcode, not under that of the request already answered.
    const auto self = SelfOf(caller.world, caller.User(), week, caller.connection.language);
    if (!self)
        return caller.connection.Send(
            ErrorFrame(Opcodes::FanLeagueGetFanOfTribune, int(FanLeagueErrorCodes::FanNotFount)));
    caller.connection.Send<Opcodes::FanLeagueGetFanOfTribune>(*self);
}

void RankTribunesOfWeek(const Call<Opcodes::FanLeagueTribuneGetTribunes>& call)
{
    const auto week = TribuneWeekOf(call.world.season, call.request);
    if (!week)
        return call.Refuse(CannotServe);
    call.Answer(RankTribunes(call.world, *week));
    PushStanding(call, *week);
}

void JoinTribune(const Call<Opcodes::FanLeagueTribuneJoin>& call)
{
    using enum FanLeagueErrorCodes;
    Account& account = call.User();
    if (call.request.TeamId.IsEmpty())
        return call.Refuse(TeamIdCantBeNull);
    const auto club = NumberOf(IdKind::Club, call.request.TeamId, 0, ClubCount - 1);
    if (!club)
        return call.Refuse(TribuneNotFound);
    if (account.tribune == *club)
        return call.Refuse(AlreadyInThisTribune);
    // A negative number means no tribune yet. The first choice is therefore free, and later moves
    // count against the allowance.
    const bool changes = account.tribune >= 0;
    if (changes && account.tribuneChanges >= TribuneChangesAllowed)
        return call.Refuse(TribuneChangeLimitExceeded);
    account.tribune = *club;
    if (changes)
        ++account.tribuneChanges;
    call.Answer(TribuneId(*club));
    // Comes after the new tribune is stored, so that the standing is that of the tribune just
    // joined.
    PushStanding(call, {call.CurrentWeek()});
}

void ListFans(const Call<Opcodes::FanLeagueTribuneGetFansOfTribune>& call)
{
    const DataTribuneFansRequest& request = call.request;
    const auto club = ClubOfTribune(request.TeamId);
    const auto week = TribuneWeekOf(call.world.season, request.WeekId);
    // Pages count from 1, so this check also keeps Page - 1 below from going under zero.
    if (!club || !week || request.Page < 1 || request.Size < 1)
        return call.Refuse(CannotServe);
    const auto fans = FansOf(call.world, *club, *week, call.connection.language);
    // The size is capped before the offset is worked out, so pages follow the capped size. With
    // 120 fans and a size of 50, page 3 runs from 100 to min(120, 150) = 120 and holds 20 fans.
    // Past the end, first and last both equal the number of fans and the page is empty.
    const std::size_t size = std::min(request.Size, PageOfFans);
    const std::size_t first = std::min(fans.size(), std::size_t(request.Page - 1) * size);
    const std::size_t last = std::min(fans.size(), first + size);
    call.Answer(DataTribuneFansRankingResponse{.TribuneId = TribuneId(*club),
                                               .Fans = std::vector(fans.begin() + first, fans.begin() + last),
                                               .CountOfFans = std::uint32_t(fans.size())});
}

} // namespace

void AddFanLeagueHandlers(Router& router)
{
    router.Add(RankTribunesOfWeek);
    router.Add(JoinTribune);
    router.Add(ListFans);
}

} // namespace kestrova::devserver
