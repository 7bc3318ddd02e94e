/*
 * Plays the part of the advert library by raising its events on a fake, and checks what
 * IronSourceManager makes of them: the answer to the caller, the loads it asks for, the music and
 * the records of the data stream. A request goes through loading, showing and closing, and its
 * reward may come after the close. Requests that get no reward must end as well, by a time-out, a
 * cancellation or an error. Initialized is raised first wherever a video is to be shown.
 */
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/LocalPrefs.h"
#include "game/adverts/IronSourceManager.h"
#include "support/journey/FakeAdverts.h"
#include "support/journey/Journey.h"
#include "support/platform/Journal.h"

namespace kestrova {

namespace {

struct RewardedVideoTest : Journey
{
    RewardedVideoTest()
    {
        // Set before LaunchSignedIn, which starts the client that is to find these fakes among its
        // services. The stack holds them; the fixture keeps only pointers.
        addFakes = [this](ServiceStack& stack) {
            adverts = &stack.Add<FakeAdverts>();
            speaker = &stack.Add<FakeSpeaker>();
        };
        LaunchSignedIn();
    }

    Task<RewardedAdPayload> Request(CancellationToken token = {})
    {
        // Each callback adds its word to `trace`, so one comparison checks both that they ran and
        // in which order.
        return IronSourceManager::Instance()->ShowRewardedAdAsync(
            "watch_500", token,
            {[this] { trace += "loading "; }, [this] { trace += "started "; }, [this] { trace += "closed"; }});
    }

    FakeAdverts* adverts = nullptr;
    FakeSpeaker* speaker = nullptr;
    QString trace;
};

TEST_F(RewardedVideoTest, LoadsShowsAndTakesARewardThatFollowsTheClose)
{
    adverts->Initialized.Raise();
    const auto request = Request();
    // Two loads have been asked for by now, and a third by the close, so the next video is fetched
    // without waiting for another request.
    EXPECT_EQ(adverts->loads, 2);
    adverts->VideoReady.Raise({});
    EXPECT_EQ(adverts->shown, QStringList{"watch_500"});
    adverts->VideoClosed.Raise({});
    EXPECT_EQ(trace, "loading started closed");
    EXPECT_EQ(adverts->loads, 3);
    // A reward 200 ms after the close still counts; the next test shows that 600 ms without one
    // ends the request as cancelled.
    Advance(200ms);
    adverts->VideoRewarded.Raise("watch_500", {});
    EXPECT_FALSE(request.Result().HasError());
}

TEST_F(RewardedVideoTest, NoRequestWaitsForEver)
{
    CancellationSource caller;
    const auto neverStarted = Request();
    const auto cancelled = Request(caller.Token());
    caller.Cancel();
    EXPECT_TRUE(cancelled.IsCancelled());
    // Only the second request was cancelled, so the first runs into the time-out, which falls
    // within 11 seconds.
    EXPECT_EQ(Await(neverStarted, 11s).Error.value().description, "Ad load timed out.");

    // A video that becomes ready now finds both requests over, so it must not be shown to anyone.
    adverts->loaded = true;
    adverts->Initialized.Raise();
    Frames(2);
    EXPECT_TRUE(adverts->shown.isEmpty());

    const auto leftEarly = Request();
    // Changes the music while the advert has it, so that the check after the close sees what the
    // close itself brought back.
    SoundManager::MainSoundAction(MusicLayerChoice{});
    adverts->VideoClosed.Raise({});
    EXPECT_TRUE(SoundManager::CurrentLayers().primary) << "the music is back at the close";
    Advance(600ms);
    EXPECT_TRUE(leftEarly.IsCancelled());

    CancellationSource playing;
    const auto givenUp = Request(playing.Token());
    SoundManager::MainSoundAction(MusicLayerChoice{});
    playing.Cancel();
    EXPECT_TRUE(givenUp.IsCancelled());
    EXPECT_TRUE(SoundManager::CurrentLayers().primary) << "the music is back after a cancellation while it plays";

    const auto failed = Request();
    adverts->VideoShowFailed.Raise({7, "no"}, {});
    EXPECT_EQ(failed.Result().Error.value().code, 7);

    adverts->available = false;
    // The result is read without moving the clock: with no video available, the request fails at
    // once instead of waiting for the time-out.
    EXPECT_TRUE(Request().Result().HasError());
}

// Switched off after it had played, the music stays off once an advert is over, closed or given up.
TEST_F(RewardedVideoTest, MusicSwitchedOffStaysOffAfterAnAdvert)
{
    Expect([this] { return bool(speaker->source); }, "the loudspeaker");
    // Proves that the music can be heard at first; without this the silence checked below would
    // mean nothing.
    EXPECT_GT(speaker->Peak(2s), 1000) << "the music";
    LocalPrefs::Set("MainMusicStatus", 0);
    SoundManager::CheckMainSoundSettings();
    adverts->Initialized.Raise();

    const auto watched = Request();
    adverts->VideoReady.Raise({});
    adverts->VideoClosed.Raise({});
    // The first two seconds are discarded, so that sound still running out after the close does
    // not count.
    speaker->Peak(2s);
    EXPECT_EQ(speaker->Peak(1s), 0) << "after a close";

    CancellationSource playing;
    const auto givenUp = Request(playing.Token());
    adverts->VideoReady.Raise({});
    playing.Cancel();
    EXPECT_TRUE(givenUp.IsCancelled());
    speaker->Peak(2s);
    EXPECT_EQ(speaker->Peak(1s), 0) << "after a cancellation";
}

TEST_F(RewardedVideoTest, FillsImpressionsAndErrorsReachTheDataStream)
{
    adverts->Initialized.Raise();
    IronSourceManager::SetScreenName(AdScreenName::Freekick);
    Request();
    adverts->VideoReady.Raise({});
    adverts->VideoRewarded.Raise("served_placement", {});
    adverts->VideoShowFailed.Raise({7, "broken_video"}, {});
    // Gives the records time to be sent before the journal is read.
    Advance(2s);

    // Single and batched records are searched together, so the test does not depend on which way
    // an event was sent.
    const nlohmann::ordered_json records{Journal("data-stream", "put-record"), Journal("data-stream", "put-records")};
    const QString stream = QString::fromStdString(records.dump());
    for (const char* word : {"ad_filled", "ad_impression", "Freekick", "served_placement", "ad_error", "broken_video"})
        EXPECT_TRUE(stream.contains(word)) << word;
}

TEST_F(RewardedVideoTest, FailuresCloseTogetherLeadToOneReload)
{
    adverts->Initialized.Raise();
    const auto request = Request();
    adverts->VideoLoadFailed.Raise({3, "no fill"});
    EXPECT_EQ(request.Result().Error.value().code, 3);
    // Forgets the loads made so far, so that only the reload after the failures is counted.
    adverts->loads = 0;
    Advance(2s);
    adverts->VideoLoadFailed.Raise({3, "no fill"});
    // The failures are 2 seconds apart. At 4.8 seconds after the second, 6.8 after the first,
    // nothing has loaded; a second later there is exactly one load. The wait therefore runs from
    // the latest failure, and the first brings no reload of its own.
    Advance(4.8s);
    EXPECT_EQ(adverts->loads, 0);
    Advance(1s);
    EXPECT_EQ(adverts->loads, 1);
}

} // namespace

} // namespace kestrova
