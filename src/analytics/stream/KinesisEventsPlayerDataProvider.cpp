/*
 * Gathers the player's state for a record: budget, scores, rankings and season. Get returns it
 * under event_data, the key that also holds the event's own fields, so that the merge in
 * KinesisEvents joins the two.
 */
#include "analytics/stream/KinesisEventsPlayerDataProvider.h"

#include "analytics/AnalyticsContext.h"
#include "analytics/JsonObject.h"
#include "user/state/LegendStatus.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

// The remaining budget does not go below zero: a maximum of 1000 with 300 spent leaves 700, with
// 1200 spent 0. Throws while there is no first squad.
Json Currencies()
{
    const auto budget = Require(AnalyticsContext::Instance()->FirstSquad(), "The first squad");
    return JsonObject(
        {{"budget", std::max<qint64>(budget.weeklyMaximum - budget.spent, 0)}, {"total_budget", budget.weeklyMaximum}});
}

} // namespace

Json KinesisEventsPlayerDataProvider::Get() const
{
    const UserRankingDetails& ranking = UserProfile::Instance()->RankingDetails();
    const Json rankings =
        JsonObject({{"tournament", 0}, {"weekly", ranking.WeeklyRanking()}, {"overall", ranking.GeneralRanking()}});
    // This schema covers the rankings alone; the other fields meet a check when the whole record
    // is validated.
    if (!_schema.Violations(rankings).isEmpty())
        throw Error("Game specific data does not match schema!");

    // Outside a season both season fields are written as null, so the keys are present in every
    // record.
    const auto season = SessionWeek::Instance()->GeneralSeason();
    const Json eventData = JsonObject({
        {"currencies", Currencies()},
        {"properties", JsonObject({{"score", ranking.WeeklyPoint()}, {"total_score", ranking.TotalPoint()}})},
        {"is_legend", LegendStatus::Instance()->LegendState() != LegendState::Default},
        {"is_positive", UserProfile::Instance()->AccountDetails().HasPartnerCard()},
        {"match_week", SessionWeek::Instance()->CurrentWeekId()},
        {"ranking_season_id", season ? season->Id : std::nullopt},
        {"season_id", season ? std::optional(season->SeasonId) : std::nullopt},
        {"rankings", rankings},
    });
    return JsonObject({{"user_data_app_name", "kestrova_app"}, {"user_data_version", 1}, {"event_data", eventData}});
}

} // namespace kestrova
