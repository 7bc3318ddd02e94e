/*
 * Checks a clock that shows the device's time until the server answers, then counts on from the
 * answer and asks again about every ten seconds. Most tests silence the server, so that Tell
 * decides when an answer comes, and move time on with Advance.
 */
#include "foundation/time/TimerCheck.h"
#include "foundation/storage/LocalPrefs.h"
#include "support/online/OnlineRig.h"

namespace kestrova {

class ServerClock : public OnlineRig
{
public:
    static constexpr std::int64_t Noon = 1'700'000'000;

    void Tell(std::optional<std::int64_t> time)
    {
        server.Push<Opcodes::ServerTime>(time);
        Step();
    }

    int Requests() const { return server.Count(Opcodes::ServerTime); }
};

TEST_F(ServerClock, HoldsTheDevicesTimeUntilTheFirstAnswerAndThenCounts)
{
    server.Silence(Opcodes::ServerTime);
    EXPECT_FALSE(TimerCheck::ServerTime());
    Connect();
    const std::int64_t deviceTime = clock.UtcNow().toSecsSinceEpoch();
    Advance(15s);
    EXPECT_EQ(TimerCheck::ServerTime(), deviceTime);
    EXPECT_FALSE(TimerCheck::ServerTimeSynced());

    Tell(Noon);
    // The step inside Tell already counts one second, so 9.9s later the clock reads 1 + 9 = 10
    // past Noon.
    EXPECT_EQ(TimerCheck::ServerTime(), Noon + 1);
    EXPECT_TRUE(TimerCheck::ServerTimeSynced());
    Advance(9.9s);
    EXPECT_EQ(TimerCheck::ServerTime(), Noon + 10);
    EXPECT_EQ(Requests(), 1);
    // This brings the wait to 10.1s, past the ten at which the next request goes out.
    Advance(200ms);
    EXPECT_EQ(Requests(), 2);

    LocalPrefs::Set(PlayerPrefConstants::DAY_COUNT, 2);
    Tell(Noon);
    // Two days are added to the answer: 1'700'000'000 + 2 * 86'400 + 1.
    EXPECT_EQ(TimerCheck::ServerTime(), 1'700'172'801);
    // An answer without a time clears the clock, whereas an error answer leaves it counting.
    Tell(std::nullopt);
    Advance(2s);
    EXPECT_FALSE(TimerCheck::ServerTime());
}

TEST_F(ServerClock, AsksAgainAfterAnErrorAnswer)
{
    server.Fail(Opcodes::ServerTime, 1, devserver::Times::Once);
    Connect();
    Advance(9s);
    EXPECT_FALSE(TimerCheck::ServerTimeSynced());
    Advance(2s);
    EXPECT_TRUE(TimerCheck::ServerTimeSynced());
}

TEST_F(ServerClock, AnErrorAnswerLeavesTheClockAsItWas)
{
    server.Silence(Opcodes::ServerTime);
    Connect();
    Tell(Noon);
    Advance(10.1s);
    ASSERT_EQ(Requests(), 2);
    server.PushError(Opcodes::ServerTime, 1);
    Step();
    EXPECT_EQ(TimerCheck::ServerTime(), Noon + 11);
    EXPECT_TRUE(TimerCheck::ServerTimeSynced());
    EXPECT_EQ(Logged("Server Time cant get successfully"), 1);
    Advance(9.8s);
    EXPECT_EQ(TimerCheck::ServerTime(), Noon + 20);
    EXPECT_EQ(Requests(), 2);
    Advance(0.3s);
    // The error neither hurries nor stops the next request, which still comes about ten seconds
    // after the last.
    EXPECT_EQ(Requests(), 3);
}

TEST_F(ServerClock, StandsStillInTheBackgroundAndAsksOnReturn)
{
    server.Silence(Opcodes::ServerTime);
    Connect();
    Tell(Noon);
    lifecycle.SetPaused(true);
    Step(60s);
    EXPECT_FALSE(TimerCheck::ServerTimeSynced());

    lifecycle.SetPaused(false);
    Frames(2);
    // The minute spent paused is not counted.
    EXPECT_EQ(TimerCheck::ServerTime(), Noon + 1);
    EXPECT_EQ(Requests(), 2);
}

TEST_F(ServerClock, AsksInOneLoopAfterAReconnect)
{
    Connect();
    Advance(1s);
    DropConnection();
    server.ClearRequests();
    Connect();
    Advance(15s);
    // One request on connecting and one ten seconds later; a loop left over from the first
    // connection would add more.
    EXPECT_EQ(Requests(), 2);
}

} // namespace kestrova
