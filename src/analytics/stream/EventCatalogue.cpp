/*
 * Shapes the arguments of each event into the JSON object that becomes its event_data. An event
 * goes straight to Send under its own name, through SendLogEvent as a "log", or through
 * SendFeatureEvent as an "event". The name given to Send picks the schema, so all logs share one
 * schema and all feature events another. The values are fixed at the call, although the record is
 * made later, once the session is usable. The two splash methods share the start time held by
 * UserIdentity.
 */
#include "analytics/JsonObject.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/FrameLoop.h"
#include "user/state/UserIdentity.h"

// The data-stream events whose fields are all known at the call.
namespace kestrova {

// "click" must be the title of a schema; without one the event is lost with a line in the log.
void KinesisEventsObject::SendClickEvent(const OptionalText& screenName, const OptionalText& buttonName)
{
    Send("click", JsonObject({{"screen_name", screenName}, {"button_name", buttonName}}));
}

void KinesisEventsObject::SendTutorialEvent(int step, const OptionalText& stepName, const OptionalText& tutorialName,
                                            const OptionalText& action)
{
    const Json data =
        JsonObject({{"step", step}, {"step_name", stepName}, {"tutorial_name", tutorialName}, {"action", action}});
    Log::Warning("!!!tutorial kinesis data: {0}", data.dump());
    Send("tutorial", data);
}

// The currency is fixed, so the caller has to pass cpm in US dollars.
void KinesisEventsObject::SendAdImpressionEvent(const OptionalText& network, const OptionalText& adType,
                                                const OptionalText& adName, const OptionalText& placementId, double cpm,
                                                const OptionalText& screenName)
{
    Log::Info("Event-> {0}", screenName);
    Send("ad_impression", JsonObject({{"network", network},
                                      {"ad_type", adType},
                                      {"ad_name", adName},
                                      {"placement_id", placementId},
                                      {"cpm", cpm},
                                      {"cpm_currency", "USD"},
                                      {"screen_name", screenName}}));
}

// Writes the Diff as it is, without checking the amount against the direction. {.itemAmount = 500,
// .reason = "quiz", .lastValue = 1500} gives diff_type "source", item_id "budget", reason_action
// "quiz" and reason_id "-". The transaction id is drawn when the Diff is made, so sending the same
// object twice repeats it, while event_uuid differs.
void KinesisEventsObject::SendDiffEvent(const Diff& diff)
{
    Send("diff", JsonObject({{"diff_type", diff.diffType},
                             {"item_id", diff.itemId},
                             {"item_type", diff.itemType},
                             {"item_amount", diff.itemAmount},
                             {"reason", diff.reason},
                             {"reason_action", diff.reasonAction},
                             {"reason_id", diff.reasonId},
                             {"reason_step", diff.reasonStep},
                             {"reason_event_uuid", diff.reasonEventUuid},
                             {"transaction_id", diff.transactionId},
                             {"last_value", diff.lastValue}}));
}

// Wraps the message one level deeper: the fields of a log end up under event_data.message, beside
// event_data.log_type. A new kind of log needs no new schema title, but it must still satisfy the
// schema titled "log".
void KinesisEventsObject::SendLogEvent(const char* logType, const Json& message)
{
    Send("log", JsonObject({{"log_type", logType}, {"message", message}}));
}

// OnUnhandledError reports through this method too, with the error code 0.
void KinesisEventsObject::SendErrorLogEvent(const OptionalText& errorType, const OptionalText& errorSubType,
                                            int errorCode, const OptionalText& errorDetail,
                                            const OptionalText& screenName)
{
    SendLogEvent(LogEventTypes::ERROR, JsonObject({{"error_type", errorType},
                                                   {"error_sub_type", errorSubType},
                                                   {"error_code", errorCode},
                                                   {"error_detail", errorDetail},
                                                   {"screen_name", screenName}}));
}

// The error keys carry an "ad_" prefix here, unlike those of the general error log, so a query for
// error_code does not find ad errors.
void KinesisEventsObject::SendAdErrorLogEvent(const OptionalText& errorName, int code, const OptionalText& network,
                                              const OptionalText& adType, const OptionalText& adName,
                                              const OptionalText& placementId)
{
    SendLogEvent(LogEventTypes::AD_ERROR, JsonObject({{"ad_error_name", errorName},
                                                      {"ad_error_code", code},
                                                      {"network", network},
                                                      {"ad_type", adType},
                                                      {"ad_name", adName},
                                                      {"placement_id", placementId}}));
}

// The four ad keys are spelled the same in the impression, error and filled events; a rename has
// to cover all of them.
void KinesisEventsObject::SendAdRequestedLogEvent(const OptionalText& network, const OptionalText& adType,
                                                  const OptionalText& adName, const OptionalText& placementId)
{
    SendLogEvent(
        LogEventTypes::AD_REQUESTED,
        JsonObject({{"network", network}, {"ad_type", adType}, {"ad_name", adName}, {"placement_id", placementId}}));
}

// cpm is a float here but a double in the impression event, so the two may differ in the last
// digits for the same price.
void KinesisEventsObject::SendAdFilledLogEvent(const OptionalText& network, const OptionalText& adType,
                                               const OptionalText& adName, float cpm, const OptionalText& placementId)
{
    SendLogEvent(LogEventTypes::AD_FILLED, JsonObject({{"network", network},
                                                       {"ad_type", adType},
                                                       {"ad_name", adName},
                                                       {"cpm", cpm},
                                                       {"placement_id", placementId}}));
}

// With week 3 and budgets of 1000 and 900, event_data becomes {"log_type": "squad_save",
// "message": {"week": 3, "total_budget": 1000, "squad_budget": 900}}.
void KinesisEventsObject::SendSquadSavedLogEvent(int week, qint64 totalBudget, qint64 squadBudget)
{
    SendLogEvent("squad_save",
                 JsonObject({{"week", week}, {"total_budget", totalBudget}, {"squad_budget", squadBudget}}));
}

void KinesisEventsObject::SendSplashStart()
{
    // The clock is read now, because the event itself may wait long for the initialisation. The
    // same reading is stored and sent, so that the start and the later span agree.
    const Seconds now = FrameLoop::Instance()->Time();
    UserIdentity::Instance()->SetSplashStartTime(now);
    SendLogEvent("splash_start", JsonObject({{"time", static_cast<float>(now.count())}}));
}

// Needs an earlier SendSplashStart, whose stored time it subtracts. A start at 2.5 s and an end at
// 6 s give 3.5.
void KinesisEventsObject::SendSplashEnd()
{
    const Seconds span = FrameLoop::Instance()->Time() - UserIdentity::Instance()->SplashStartTime();
    SendLogEvent("splash_end", JsonObject({{"since_splash_start", static_cast<float>(span.count())}}));
}

// Works like SendLogEvent, but under the event name "event" and with event_type as the key that
// tells the kinds apart.
void KinesisEventsObject::SendFeatureEvent(const char* eventName, const Json& message)
{
    Send("event", JsonObject({{"event_type", eventName}, {"message", message}}));
}

void KinesisEventsObject::SendJoinFanLeague()
{
    // The event has no details, so its message is an empty object; event_type carries all there is
    // to say.
    SendFeatureEvent("join_fanLeague", JsonObject());
}

void KinesisEventsObject::SendClaimWomanSuperLeague(qint64 budget)
{
    SendFeatureEvent("womanLeague_budget_claim", JsonObject({{"budget", budget}}));
}

void KinesisEventsObject::SendTeamSelectedWomanLeague()
{
    // This and the men's event differ in nothing but the event_type, so that string must stay
    // distinct.
    SendFeatureEvent("woman_league_select_team_done", JsonObject());
}

void KinesisEventsObject::SendTeamSelectedMenLeague()
{
    SendFeatureEvent("men_league_select_team_done", JsonObject());
}

// ("daily", 2, 1) gives the event_type "quiz" and the message {"quiz_name": "daily", "quiz_index":
// 2, "watch_ad_count": 1}.
void KinesisEventsObject::SendQuizEvent(const OptionalText& quizName, int quizIndex, int watchAdCount)
{
    SendFeatureEvent(
        "quiz", JsonObject({{"quiz_name", quizName}, {"quiz_index", quizIndex}, {"watch_ad_count", watchAdCount}}));
}

} // namespace kestrova
