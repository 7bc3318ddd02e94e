/*
 * Builds the prediction view of a league's week, stores a player's picks and counts the correct
 * ones. No match state is kept here: FinalScoreOf and ScoreInPlayOf work it out from the season
 * and the clock on each call, and GoalsOf then puts the women's own goals in place of the men's. A
 * pick is held as home, draw or away, the words that ResultOf gives, so checking it is a plain
 * comparison. Predict alone changes the account, and it takes picks for the current week until
 * each match kicks off.
 */
#include "devserver/rules/Predictions.h"

#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/season/Club.h"
#include "devserver/season/LiveScore.h"
#include "devserver/season/Random.h"
#include "devserver/season/Table.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

namespace {

// Keeps the women's match ids apart from the men's for the same pairing: week 3, order 4 gives 304
// for the men and 5304 for the women.
constexpr int WomenMatchNumbers = 5000;
constexpr std::size_t FormLength = 5;

bool IsWomen(CompetitionType league)
{
    return league == CompetitionType::WomenLeague;
}

// Predict finds a match by making this id again for each fixture of the week and comparing, so a
// change to the formula changes what clients have to send.
Guid PredictionMatchId(CompetitionType league, const Match& match)
{
    return IdOf(IdKind::Match, (IsWomen(league) ? WomenMatchNumbers : 0) + match.week * 100 + match.order);
}

// The men's result of a match that is over: a played week's, or in the open week the score at the final whistle,
// which the week keeps when it ends.
std::optional<std::pair<int, int>> FinalScoreOf(const Season& season, const Match& match)
{
    // A played week has its goals stored with the match, so the clock is not asked.
    if (season.IsPlayed(match.week))
        return std::pair(match.homeGoals, match.awayGoals);
    // FullTime counts minutes from the kick-off. From exactly that many minutes on the match is
    // over, which is also where ScoreInPlayOf stops giving a score.
    if (match.week != season.CurrentWeek() || season.KickOff(match).addSecs(60LL * FullTime) > Now())
        return std::nullopt;
    // GoalsAfter is asked once for each side, with the scoring club first and its opponent second.
    return std::pair(GoalsAfter(match.home, match.away, FullTime), GoalsAfter(match.away, match.home, FullTime));
}

// The men's score of an open week's match in play, as its live feed stands; none before its kick-off or once over.
std::optional<std::pair<int, int>> ScoreInPlayOf(const Season& season, const Match& match)
{
    if (season.IsPlayed(match.week) || match.week != season.CurrentWeek())
        return std::nullopt;
    const qint64 minute = season.KickOff(match).secsTo(Now()) / 60;
    if (minute < 0 || minute >= FullTime)
        return std::nullopt;
    return std::pair(GoalsAfter(match.home, match.away, int(minute)), GoalsAfter(match.away, match.home, int(minute)));
}

// The women's sides of the same clubs score goals of their own, and finish with the men's match.
std::pair<int, int> GoalsOf(CompetitionType league, const Match& match, std::pair<int, int> menGoals)
{
    if (!IsWomen(league))
        return menGoals;
    // The seed is made of the week, the order and a constant, so the score need not be stored: the
    // view and the count of correct picks both come back to it through this function. Changing the
    // constant changes the women's results, those of past weeks too.
    Random random{std::uint64_t(match.week), std::uint64_t(match.order), 29};
    // The braces fix the order of the two draws, home before away; as plain function arguments
    // they could be drawn in either order.
    return {random.Between(0, 3), random.Between(0, 3)};
}

// Of a played week.
std::pair<int, int> PlayedGoalsOf(CompetitionType league, const Match& match)
{
    return GoalsOf(league, match, {match.homeGoals, match.awayGoals});
}

QString ResultOf(std::pair<int, int> goals)
{
    const auto [home, away] = goals;
    return home > away ? "home" : home < away ? "away" : "draw";
}

// The club's last results before the given week, oldest first. For a week further ahead the walk
// starts at the last played one: asked for week 9 with 6 weeks played, it goes back from week 6. A
// week without a match for the club is passed over and takes up none of the five places, and early
// in the season the list is simply shorter.
std::vector<std::optional<MatchResults>> FormOf(const Season& season, CompetitionType league, int club, int week)
{
    std::vector<std::optional<MatchResults>> form;
    for (int earlier = std::min(week - 1, season.PlayedWeeks()); earlier >= 1 && form.size() < FormLength; --earlier) {
        const Match* match = season.MatchOf(club, earlier);
        if (!match)
            continue;
        // The goals come as home and away; after the swap the first number is the club's own,
        // whichever side it played on.
        auto [home, away] = PlayedGoalsOf(league, *match);
        if (club == match->away)
            std::swap(home, away);
        // The walk goes back in time, so putting each result in front leaves the latest one last.
        form.insert(form.begin(), home > away   ? MatchResults::Win
                                  : home < away ? MatchResults::Lose
                                                : MatchResults::Draw);
    }
    return form;
}

// Before a club's first match there is nothing to divide by, and the average is 0.
float AveragePoint(const std::array<TableLine, ClubCount>& table, int club)
{
    const TableLine& line = table[std::size_t(club)];
    return line.played > 0 ? float(line.points) / float(line.played) : 0.F;
}

// The crowd's shares follow the clubs' strengths, with a little chance in them; they add up to 100.
std::array<float, 3> SharesOf(const Match& match)
{
    // Another constant than in GoalsOf, so the crowd's shares do not draw on the same numbers as
    // the women's goals. The three draws below must keep their order, or the shares of every match
    // change.
    Random random{std::uint64_t(match.week), std::uint64_t(match.order), 31};
    // The home side gets 2 extra. With strengths 8 and 6 and draws of 1, 0 and 2, the parts are
    // 11, 6 and 6 of 23, which makes 47.8 for home, 26.1 for away and 26.1 for the draw.
    const int home = Clubs()[match.home].strength + 2 + random.Below(3);
    const int away = Clubs()[match.away].strength + random.Below(3);
    const int draw = 4 + random.Below(3);
    const float total = float(home + away + draw);
    const auto share = [total](int part) { return std::round(float(part) * 1000.F / total) / 10.F; };
    const float homeShare = share(home);
    const float awayShare = share(away);
    // The draw takes what is left instead of its own rounded share, as three shares rounded apart
    // could add up to 99.9 or 100.1. The outer rounding clears the float noise of the subtraction.
    return {homeShare, awayShare, std::round((100.F - homeShare - awayShare) * 10.F) / 10.F};
}

// Null when the player left this match out. The pointer leads into account.predictions, so it must
// not be kept across a call of Predict, which erases and appends there.
const Prediction* FindPrediction(const Account& account, CompetitionType league, int week, int order)
{
    const auto found = std::ranges::find_if(account.predictions, [&](const Prediction& prediction) {
        return prediction.league == league && prediction.week == week && prediction.order == order;
    });
    return found == account.predictions.end() ? nullptr : &*found;
}

// The moment of the kick-off itself already counts as too late.
bool KickedOff(const Season& season, const Match& match)
{
    return season.KickOff(match) <= Now();
}

} // namespace

// The id is read by the league's own kind, as PredictionWeekId writes it, and its number has to
// lie between 1 and Season::WeekCount. Without a value the request names no week, which Predict
// answers with NoActiveWeek.
std::optional<int> PredictionWeekOf(const Season& season, CompetitionType league, const Guid& id)
{
    if (id.IsEmpty())
        return season.CurrentWeek();
    return NumberOf(IsWomen(league) ? IdKind::WomenWeek : IdKind::Week, id, 1, Season::WeekCount);
}

Guid PredictionWeekId(CompetitionType league, int week)
{
    return IdOf(IsWomen(league) ? IdKind::WomenWeek : IdKind::Week, week);
}

DataOracleEstimationResponse PredictionsOf(const World& world, const Account& account, CompetitionType league, int week)
{
    const Season& season = world.season;
    const auto table = TableOf(season);
    DataOracleEstimationResponse answer{.WeekId = PredictionWeekId(league, week)};
    for (const Match& match : season.Fixtures(week)) {
        // The men's final whistle decides for both leagues whether the match is over; GoalsOf
        // swaps in the women's score afterwards.
        const auto menGoals = FinalScoreOf(season, match);
        const bool played = menGoals.has_value();
        // A men's match in play shows the score of the live tab; the women's have no live feed to follow.
        const auto inPlay = IsWomen(league) ? std::nullopt : ScoreInPlayOf(season, match);
        // The final score comes first, then the running one, then 0-0. A match yet to come
        // therefore looks goalless, and IsMatchEnded and Result tell it from a real 0-0.
        const auto goals = played ? GoalsOf(league, match, *menGoals) : inPlay.value_or(std::pair(0, 0));
        const auto [home, away, draw] = SharesOf(match);
        const Prediction* prediction = FindPrediction(account, league, week, match.order);
        DataOracleMatchEstimationDetails details{
            .MatchId = PredictionMatchId(league, match),
            .HomeTeamId = IdOf(IdKind::Club, match.home),
            .AwayTeamId = IdOf(IdKind::Club, match.away),
            .HomeTeamAbbreviation = QString::fromUtf8(Clubs()[match.home].abbreviation),
            .AwayTeamAbbreviation = QString::fromUtf8(Clubs()[match.away].abbreviation),
            .HomeTeamScore = std::int16_t(goals.first),
            .AwayTeamScore = std::int16_t(goals.second),
            .HomeEstimationRate = home,
            .AwayEstimationRate = away,
            .DrawEstimationRate = draw,
            .Estimation = prediction ? OptionalText(prediction->pick) : std::nullopt,
            .matchDate = DateTime::FromQDateTime(season.KickOff(match)),
            .HomeTeamOptaId = OptaIdOfClub(match.home),
            .AwayTeamOptaId = OptaIdOfClub(match.away),
            .IsMatchEnded = played,
            .Result = played ? OptionalText(ResultOf(goals)) : std::nullopt,
            .HomeLastFiveMatches = FormOf(season, league, match.home, week),
            .AwayLastFiveMatches = FormOf(season, league, match.away, week),
            .HomeTeamImageUrl = CrestOf(world, match.home),
            .AwayTeamImageUrl = CrestOf(world, match.away),
            .HomeTeamAveragePoint = AveragePoint(table, match.home),
            .AwayTeamAveragePoint = AveragePoint(table, match.away)};
        // Set just for a finished match that the player predicted; otherwise the field keeps its
        // default, so no pick is not the same as a wrong one.
        if (played && prediction)
            details.isPredictionCorrect = prediction->pick == ResultOf(goals);
        answer.MatchDetails->push_back(std::move(details));
    }
    return answer;
}

// Takes the whole request or none of it: the first bad pick returns its error before the account
// has been touched.
std::optional<OracleErrorCodes> Predict(const World& world, Account& account,
                                        const DataOracleEstimationRequest& request)
{
    using enum OracleErrorCodes;
    const Season& season = world.season;
    const auto week = PredictionWeekOf(season, request.Type, request.WeekId);
    if (!week || *week != season.CurrentWeek() || season.IsOver())
        return NoActiveWeek;
    const auto& picks = Items(request.MatchDetails);
    if (picks.empty())
        return CannotBeEmpty;
    std::vector<Prediction> accepted;
    for (const DataOracleMatchEstimation& pick : picks) {
        const auto& fixtures = season.Fixtures(*week);
        const auto match = std::ranges::find(
            fixtures, pick.MatchId, [&](const Match& fixture) { return PredictionMatchId(request.Type, fixture); });
        const QString side = Text(pick.Estimation);
        // The test for a missing match has to come first, since the kick-off check below
        // dereferences it.
        if (match == fixtures.end() || (side != "home" && side != "draw" && side != "away"))
            return ServerError;
        if (KickedOff(season, *match))
            return MatchAlreadyStarted;
        accepted.push_back({request.Type, *week, match->order, side});
    }
    // A new pick replaces the stored one for the same match, and matches that the request leaves
    // out keep theirs. If one request names a match twice, first home and then draw, the second
    // pass erases the first, and draw stays.
    for (const Prediction& prediction : accepted) {
        std::erase_if(account.predictions, [&](const Prediction& stored) {
            return stored.league == prediction.league && stored.week == prediction.week &&
                   stored.order == prediction.order;
        });
        account.predictions.push_back(prediction);
    }
    return std::nullopt;
}

// Counts nothing until the whole week is played, even if some of its matches are already over. A
// match without a prediction adds nothing.
int CorrectPredictions(const World& world, const Account& account, CompetitionType league, int week)
{
    if (!world.season.IsPlayed(week))
        return 0;
    int correct = 0;
    for (const Match& match : world.season.Fixtures(week))
        if (const Prediction* prediction = FindPrediction(account, league, week, match.order))
            correct += prediction->pick == ResultOf(PlayedGoalsOf(league, match)) ? 1 : 0;
    return correct;
}

} // namespace kestrova::devserver
