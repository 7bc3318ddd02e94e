#include "devserver/handlers/Router.h"
#include "devserver/views/RankingViews.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

namespace {

constexpr int WeeklyRanking = 3;
constexpr int GeneralRanking = 1;

// The played weeks that a weekly or a half-season ranking counts; none for an identifier of neither.
std::optional<RankingSpan> SpanOf(const Season& season, const ReceiveDataRankingDetails& request)
{
    if (request.RankingType == WeeklyRanking) {
        const auto week = NumberOf(IdKind::Week, request.WeekId, 1, season.CurrentWeek());
        return week ? std::optional(RankingSpan{*week, *week}) : std::nullopt;
    }
    const auto half = NumberOf(IdKind::Season, request.WeekId, 1, 2);
    if (request.RankingType != GeneralRanking || !half)
        return std::nullopt;
    return RankingSpan{(*half - 1) * HalfSeason + 1, std::min(*half * HalfSeason, season.PlayedWeeks())};
}

// A week that is not played yet has nobody ranked.
std::vector<ReceiveDataUserRankingDetails> RowsOf(const World& world, const RankingSpan& span,
                                                  const ReceiveDataUserRankingDetails& own)
{
    return span.firstWeek > world.season.PlayedWeeks() ? std::vector<ReceiveDataUserRankingDetails>{}
                                                       : RankingTop(world, span, own);
}

// The own row as the list shows it: with the team's name in the player's language, as the player's header writes it.
ReceiveDataUserRankingDetails Named(ReceiveDataUserRankingDetails own, const Caller& caller)
{
    own.teamName = caller.User().TeamName(caller.connection.language);
    return own;
}

// The list, then the user's own row as the server's push.
void ListRanking(const Call<Opcodes::GetUserRankingDetails>& call)
{
    const auto span = SpanOf(call.world.season, call.request);
    if (!span)
        return call.Refuse(RankingSeasonErrorCodes::NoActiveWeek);
    EnsureRankedTeams(call.world);
    const ReceiveDataUserRankingDetails own =
        Named(call.request.RankingType == WeeklyRanking ? OwnWeeklyRanking(call.world, call.User(), span->firstWeek)
                                                        : OwnRanking(call.world, call.User(), *span),
              call);
    call.Answer(RowsOf(call.world, *span, own));
    call.connection.Send<Opcodes::UserRankingSummary>(own);
}

void ListArenaRanking(const Call<Opcodes::GetArenaById>& call)
{
    const auto arena = NumberOf(IdKind::Arena, call.request, 1, Season::WeekCount / WeeksPerArena + 1);
    if (!arena)
        return call.Refuse(ArenaErrorCodes::TournamentById);
    const int first = (*arena - 1) * WeeksPerArena + 1;
    const RankingSpan span{first, std::min(first + WeeksPerArena - 1, call.world.season.PlayedWeeks())};
    EnsureRankedTeams(call.world);
    const ReceiveDataUserRankingDetails own = Named(OwnRanking(call.world, call.User(), span), call);
    call.Answer(RowsOf(call.world, span, own));
    call.connection.Send<Opcodes::GetArenaUserDetail>(own);
}

} // namespace

void AddRankingHandlers(Router& router)
{
    router.Add(ListRanking);
    router.Add(ListArenaRanking);
}

} // namespace kestrova::devserver
