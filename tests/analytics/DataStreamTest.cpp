/*
 * Sends analytics events through the stream object and checks the JSON records that its journal
 * holds afterwards. The fixture supplies a squad budget, and OpenSession signs the player in, sets
 * that budget and lets time pass. Events sent before this call test the waiting queue, those sent
 * after it the running stream. Records gathers what has left from both kinds of put, so a test can
 * count records without knowing how they were grouped. The tests at the end check the schema
 * validator and the language codes without a session.
 */
#include "AnalyticsRig.h"
#include "analytics/schemas/KinesisEventsValidator.h"
#include "analytics/stream/GlobalDataProvider.h"
#include "analytics/stream/KinesisEvents.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "platform/Files.h"
#include "platform/analytics/EngagementService.h"
#include "user/state/UserIdentity.h"

namespace kestrova {
namespace {

using testing::HasSubstr;

class DataStreamTest : public AnalyticsRig
{
public:
    DataStreamTest()
    {
        // The lambda reads the member at the time of the call, so the provider answers with an
        // empty budget until OpenSession fills it in.
        Context().FirstSquad.Provide(&owner, [this] { return squad; });
    }

    void OpenSession()
    {
        SignIn();
        // The rest is 100,000,001 - 60,000,000 = 40,000,001. Both odd numbers are beyond what a
        // float holds exactly, so an amount that passed through one would show up in the record as
        // rounded.
        squad = {.weeklyMaximum = 100'000'001, .spent = 60'000'000};
        Advance(2s);
    }

    /// Every record that has left, however it was put.
    static std::vector<Json> Records()
    {
        std::vector<Json> records;
        // The result is grouped by kind of call, batches first, and so is not in order of time
        // when a test causes both kinds.
        for (const char* call : {"put-records", "put-record"}) {
            for (const Json& put : Journal("data-stream", call))
                records.insert(records.end(), put["records"].begin(), put["records"].end());
        }
        return records;
    }

    KinesisEventsObject& stream = *KinesisEventsObject::Instance();
    std::optional<AnalyticsContext::SquadBudget> squad;
};

TEST_F(DataStreamTest, EarlyEventsLeaveAsOneBatchAndAnInvalidOneIsDroppedAlone)
{
    stream.SendClickEvent("Entry", "first");
    // This event and the consent below are the two invalid ones among the five, each between valid
    // neighbours that must survive it.
    stream.SendDiffEvent({.diffType = "sideways"});
    stream.SendClickEvent("Entry", "second");
    stream.SendConsentEvent("telepathy", "settings");
    stream.SendClickEvent(std::nullopt, "third");
    Advance(2s);
    // Time alone does not send the queue: without a session nothing leaves.
    EXPECT_TRUE(Records().empty());

    OpenSession();
    // A single call carries all that had waited, in the order in which it was sent.
    ASSERT_EQ(Journal("data-stream", "put-records").size(), 1u);
    QStringList buttons;
    for (const Json& record : Records())
        buttons << TextOf(record["event_data"]["button_name"]);
    EXPECT_EQ(buttons.join(' '), "first second third");
    // The two invalid events fail at different points: the diff event is built and then fails
    // validation, while the consent type is refused by name.
    EXPECT_EQ(Logged("[KinesisEvents] validation failed for diff"), 1);
    EXPECT_EQ(Logged("unknown consent type: telepathy"), 1);
}

TEST_F(DataStreamTest, ARecordHoldsTheEventThenTheGameThenTheGlobalFields)
{
    OpenSession();
    stream.SendClickEvent(std::nullopt, "save");
    Advance(1.1s);

    // A lone event goes out by the single put, not by the batch call that the early events use.
    Json record = Journal("data-stream", "put-record").at(0)["records"].at(0);
    // Comparing the dumped text checks the order of the fields as well as their values.
    EXPECT_THAT(
        record.dump(),
        testing::StartsWith(R"({"event_name":"click","event_schema_version":1,"event_data":{"screen_name":null,)"
                            R"("button_name":"save","currencies":{"budget":40000001,"total_budget":100000001},)"));
    EXPECT_THAT(record.dump(),
                testing::EndsWith(R"("ab_test_obj":null,"user_data_app_name":"kestrova_app","user_data_version":1})"));
    EXPECT_EQ(TextOf(record["user_id"]), UserIdentity::Instance()->UserId().ToString());
    EXPECT_EQ(TextOf(record["event_data"]["match_week"]), initialData.CurrentWeek->Id->ToString());
    // These are the two seconds that OpenSession lets pass. The 1.1 seconds after the click do not
    // count, although the record leaves during them.
    EXPECT_EQ(record["session_time"], 2);
    EXPECT_EQ(record["device_language"], "tr");
    EXPECT_TRUE(record["event_ts"].is_string());
}

// An event that fails its schema is dropped, so the count of records proves that the builders'
// output is valid, even with the optional arguments left empty. A new builder call here must raise
// the count below.
TEST_F(DataStreamTest, EveryBuilderSatisfiesItsSchema)
{
    const OptionalText none;
    for (const char* consent : {"att_status", "notification", "gdpr"})
        stream.SendConsentEvent(consent, none);
    stream.SendSignUpEvent(RegistrationTypes::Guest);
    stream.SendTutorialEvent(0, none, none, none);
    stream.SendAdImpressionEvent(none, none, none, none, 0, none);
    stream.SendDiffEvent({.itemAmount = 5, .reason = "quiz"});
    stream.SendErrorLogEvent(none, none, 0, none, none);
    stream.SendAdErrorLogEvent(none, 0, none, none, none, none);
    stream.SendAdRequestedLogEvent(none, none, none, none);
    stream.SendAdFilledLogEvent(none, none, none, 0.1f, none);
    stream.SendSquadSavedLogEvent(18, 100, 90);
    stream.SendSplashStart();
    stream.SendSplashEnd();
    stream.SendJoinFanLeague();
    stream.SendClaimWomanSuperLeague(5);
    stream.SendTeamSelectedWomanLeague();
    stream.SendTeamSelectedMenLeague();
    stream.SendQuizEvent(none, 1, 2);

    OpenSession();
    // Three consents and sixteen other events make 19.
    EXPECT_EQ(Records().size(), 19u);
    const std::string all = Json(Records()).dump();
    // The price was passed as 0.1f. Widened to a double as it stands, it would print as
    // 0.10000000149011612, so the short form has to be restored on the way.
    for (const char* part : {R"("cpm":0.1,)", R"("reason_action":"quiz")", R"("action":"rejected")", R"("message":{})"})
        EXPECT_THAT(all, HasSubstr(part));
}

TEST_F(DataStreamTest, TheSessionEventWaitsForTheInstallationIdAndNamesThePush)
{
    // The push is opened before the session exists, so its id has to be kept until the session
    // event is built.
    EngagementService::Instance()->PushOpened.Raise(R"({"id":"push-7"})");
    // Only the version number is expected from this text: the record below says 13, without the
    // system's name or the API level.
    device->facts.operatingSystem = "Android OS 13 / API-33";
    OpenSession();
    // The player is signed in, yet the session event is held back because no installation id can
    // be had.
    EXPECT_TRUE(Records().empty());

    Context().InstallationId.Provide(&owner, [] { return "install-1"; });
    Advance(2s);
    ASSERT_EQ(Records().size(), 1u);
    Json session = Records()[0]["event_data"];
    // The journal masks the address as the log does; it is there.
    EXPECT_EQ(session["client_ip"], "***");
    EXPECT_EQ(session["notification_id"], "push-7");
    EXPECT_EQ(session["os_version"], "13");
    EXPECT_EQ(session["identifications"]["mediation_id"][0]["id"], "install-1");
    EXPECT_EQ(session["identifications"]["attribution_id"][0]["is_organic"], true);
    // The dots match any character, so this checks only the length and the separators of the date
    // and time.
    EXPECT_THAT(session["creation_time"].get<std::string>(), testing::MatchesRegex("../../.... ..:..:.."));

    // The second sign-in has its installation id, so the failed address lookup is what stops the
    // event. The count stays at the one record from before, and the failure is logged.
    server.FailWeb("/ip");
    SignIn();
    Advance(2s);
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_EQ(Logged("Error fetching IP address: "), 1);
}

TEST_F(DataStreamTest, ARecordIsLoggedWithItsPersonalDataMasked)
{
    OpenSession();
    // The session's record asks where the player connects from, which the logs know from then on.
    Context().InstallationId.Provide(&owner, [] { return "install-1"; });
    Advance(2s);
    // This separate instance logs at Info level and is ticked by hand below. The shared stream
    // also sent a record above, but the count of one shows that it did not log it.
    KinesisEvents events({.logLevel = DebugAdapter::LogLevel::Info});
    events.SendEvent(
        "sign_up",
        JsonObject(
            {{"client_ip", "203.0.113.7"}, {"reference_token", ""}, {"is_referred", false}, {"register_type", "gsm"}}));
    events.Tick();
    Advance(1s);

    EXPECT_EQ(Logged("Record To be Sent:"), 1);
    EXPECT_EQ(Logged(R"("client_ip": "***")"), 1);
    EXPECT_EQ(Logged("203.0.113.7"), 0);
}

TEST_F(DataStreamTest, OnlyASuccessfulRegistrationIsASignUp)
{
    OpenSession();
    // The refused registration leaves no record, so the single one found below belongs to the SMS
    // registration, which is reported as gsm.
    server.PushError(Opcodes::RegisterWithGoogle, 0);
    server.Push<Opcodes::RegisterWithSms>(true);
    Advance(2s);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]["event_data"]["register_type"], "gsm");
}

TEST_F(DataStreamTest, AnUnhandledErrorIsReportedOnceHoweverOftenItRecurs)
{
    OpenSession();
    // Three equal errors give one record. The cancellation after them gives none, since the total
    // stays at one.
    for (int times = 0; times < 3; ++times)
        Guarded([] { throw TimeoutError(); });
    Guarded([] { throw OperationCanceled(); });
    Advance(2s);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_THAT(Records()[0]["event_data"]["message"].dump(),
                HasSubstr(R"("error_sub_type":"TimeoutError","error_code":0,"error_detail":"The operation timed out.",)"
                          R"("screen_name":"unknown")"));
}

using EventSchemaTest = CoreRig;

TEST_F(EventSchemaTest, TheValidatorListsEveryViolationAndRefusesFaultySchemas)
{
    // The title is the name by which an event finds its schema, and the version is read from the
    // constant nested under allOf.
    Files::Replace(folder.filePath("a.json"), R"({"title": "tap", "required": ["left", "right"],
        "allOf": [{"properties": {"event_schema_version": {"const": "3"}}}]})");
    Files::Replace(folder.filePath("b.json"), R"({"title": "unversioned"})");
    const KinesisEventsValidator validator(folder.path());

    EXPECT_EQ(validator.GetSchemaVersion("tap"), "3");
    // A schema without a version loads without complaint; it is asking for its version that
    // throws.
    EXPECT_THROW(validator.GetSchemaVersion("unversioned"), Error);
    EXPECT_THROW(validator.GetSchemaVersion("unknown"), Error);
    EXPECT_FALSE(validator.ValidateEvent("tap", JsonObject()));
    // One log entry names both missing fields, so validation does not stop at the first violation.
    EXPECT_THAT(log.last().toStdString(), testing::AllOf(HasSubstr("left"), HasSubstr("right")));

    // The valid a.json stays in the folder, so one bad file is enough to make construction throw.
    // In turn the file has no title, repeats the title tap, is not JSON, and gives a type that is
    // no valid schema.
    for (const char* faulty : {"{}", R"({"title": "tap"})", "{", R"({"title": "odd", "type": 5})"}) {
        Files::Replace(folder.filePath("b.json"), faulty);
        EXPECT_THROW(KinesisEventsValidator{folder.path()}, Error) << faulty;
    }
}

TEST(DeviceLanguageTest, ALanguageThatTheStreamDoesNotKnowIsEnglish)
{
    // Chinese needs a known script: either Han script gives zh, but an unspecified one falls back
    // to en. Norwegian Bokmal maps to no, not to its own code nb.
    const std::tuple<QLocale::Language, QLocale::Script, const char*> cases[] = {
        {QLocale::Hebrew, QLocale::HebrewScript, "he"},         {QLocale::NorwegianBokmal, QLocale::LatinScript, "no"},
        {QLocale::Chinese, QLocale::SimplifiedHanScript, "zh"}, {QLocale::Chinese, QLocale::TraditionalHanScript, "zh"},
        {QLocale::Chinese, QLocale::AnyScript, "en"},           {QLocale::Hindi, QLocale::DevanagariScript, "en"}};
    for (const auto& [language, script, code] : cases)
        EXPECT_EQ(GlobalDataProvider::DeviceLanguageCode(language, script), code) << code;
}

} // namespace
} // namespace kestrova
