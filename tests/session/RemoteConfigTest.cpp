/*
 * Checks how the remote configuration gets its values and what its switches say without them. One
 * test answers over the web stub and counts requests, the other scripts the outcome of each fetch.
 * The fixture assembles the client without launching it, so InitAsync runs when a test calls it.
 */
#include "foundation/storage/LocalPrefs.h"
#include "platform/RemoteConfigSource.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "support/journey/Journey.h"

#include <QJsonObject>

namespace kestrova {
namespace {

/// Gives its outcomes in turn; an absent one never answers.
class ScriptedConfigSource : public RemoteConfigSource
{
public:
    Task<ConfigFetchOutcome> Fetch(FetchSettings) override
    {
        // Each fetch uses up one entry and takeFirst() needs a non-empty list, so a test has to
        // script at least as many outcomes as there will be fetches.
        const auto outcome = outcomes.takeFirst();
        return outcome ? Completed(*outcome) : _silence.GetTask();
    }
    Task<> Activate() override { return Completed(); }
    QHash<QString, QString> ActiveValues() const override { return {}; }

    QList<std::optional<ConfigFetchOutcome>> outcomes;

private:
    CompletionSource<ConfigFetchOutcome> _silence;
};

class RemoteConfig : public Journey
{
public:
    RemoteConfig()
    {
        Assemble();
        config = FirebaseRemoteConfigService::Instance();
        config->isServiceFamilyReady = [] { return true; };
    }

    FirebaseRemoteConfigService* config = nullptr;
};

TEST_F(RemoteConfig, SwitchesAreOnUntilAPreferenceOrAFetchedValueSaysOtherwise)
{
    server.FailWeb("/remote-config");
    Await(config->InitAsync());
    // One initialization tries three times before it gives up.
    EXPECT_EQ(server.WebRequests("/remote-config").size(), 3u);
    EXPECT_THROW(config->TryGetConfig("off"), Error);
    EXPECT_TRUE(config->IsSwitchOn("off"));

    server.RestoreAll();
    server.OverrideWeb("/remote-config", R"({"off": false, "odd": "text", "event": {"expireDate": 5000000000}})");
    Await(config->InitAsync());
    Await(config->InitAsync());
    // Three failed tries and one success make four: the second call after the success sends
    // nothing.
    EXPECT_EQ(server.WebRequests("/remote-config").size(), 4u);
    EXPECT_FALSE(config->IsSwitchOn("off"));
    // A text is no switch value, so it leaves the switch on just as a missing key does.
    EXPECT_TRUE(config->IsSwitchOn("odd") && config->IsSwitchOn("missing"));
    // This number does not fit in 32 bits, so it also shows that the value is read in full.
    EXPECT_EQ(config->TryGetConfig("event")->toObject()["expireDate"].toInteger(), 5'000'000'000);

    LocalPrefs::Set("off", 1);
    LocalPrefs::Set("missing", 0);
    EXPECT_TRUE(config->IsSwitchOn("off"));
    EXPECT_FALSE(config->IsSwitchOn("missing"));
}

TEST_F(RemoteConfig, ASilentServiceIsAskedAgainAndAThrottledFetchCounts)
{
    ScriptedConfigSource source;
    source.outcomes = {std::nullopt, ConfigFetchOutcome::Error, ConfigFetchOutcome::Throttled};
    int changes = 0;
    config->OnConfigSet.Subscribe(&owner, [&] { ++changes; });
    // The silent fetch has to run into its time limit before the next try, which takes longer than
    // the default 10 s of Await().
    Await(config->InitAsync(), 31s);

    EXPECT_TRUE(config->IsReady());
    EXPECT_EQ(config->CurrentStatus(), RemoteConfigStatus::Cached);
    EXPECT_EQ(changes, 1);
    // The silence and the error are the two failures; the throttled third fetch ends the
    // initialization with cached values.
    EXPECT_EQ(Logged("Initialization failed. Attempts:"), 2);
}

} // namespace
} // namespace kestrova
