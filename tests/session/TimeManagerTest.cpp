/*
 * Feeds the countdown chosen distances from a fixed deadline by setting the server time before
 * each update, and joins what it raises into one text. No session is launched, so time passes for
 * the countdown as the test dictates.
 */
#include "session/time/TimeManager.h"
#include "foundation/time/TimerCheck.h"
#include "support/journey/Journey.h"
#include "user/state/SessionWeek.h"

namespace kestrova {
namespace {

class Countdown : public Journey
{
public:
    static constexpr std::int64_t Deadline = 1'800'000'000;

    Countdown()
    {
        Assemble();
        SessionWeek::Instance()->SetEndPeriodOfSetSquad(DateTime::FromUnixSeconds(Deadline));
    }

    /// One step at each of these distances from the deadline.
    QString Steps(TimeManager& countdown, std::initializer_list<int> secondsLeft)
    {
        // The subscriptions are bound to this local listener because they capture the local list,
        // while the countdown may outlive the call and be passed in again.
        QObject listener;
        QStringList raised;
        countdown.OnTimeUpdated.Subscribe(&listener,
                                          [&](std::chrono::seconds left) { raised << ToText(left.count()); });
        countdown.OnTimeFinished.Subscribe(&listener, [&] { raised << "end"; });
        for (const int left : secondsLeft) {
            // A negative distance puts the server time after the deadline.
            TimerCheck::SetServerTime(Deadline - left);
            countdown.UpdateTime();
        }
        return raised.join(' ');
    }

    QString Steps(std::initializer_list<int> secondsLeft)
    {
        TimeManager countdown;
        countdown.Initialize();
        return Steps(countdown, secondsLeft);
    }
};

TEST_F(Countdown, EndsInTheLastSecondOrOnceWhenTheClockSkipsIt)
{
    // The end is raised for each update at 1 s left, and the later 0 and -1 add nothing.
    EXPECT_EQ(Steps({3, 2, 1, 1, 0, -1}), "3 2 end end");
    // The jump from 60 to -60 skips the last second, so the end is made up for once.
    EXPECT_EQ(Steps({60, -60, -61}), "60 end");
    // A deadline that was past on arrival stays quiet, even when the clock is set back a little.
    EXPECT_EQ(Steps({-5, -6, -5, -7}), "");
}

TEST_F(Countdown, ALaterDeadlineStartsItAgainAndTournamentsCloseADayEarlier)
{
    TimeManager countdown;
    countdown.Initialize();
    EXPECT_EQ(Steps(countdown, {0}), "");
    SessionWeek::Instance()->SetEndPeriodOfSetSquad(DateTime::FromUnixSeconds(Deadline) + 48h);
    // An empty deadline must not wipe the one just set: the next step still sees 48 h, or 172800
    // s.
    SessionWeek::Instance()->SetEndPeriodOfSetSquad({});
    EXPECT_EQ(Steps(countdown, {0}), "172800");

    std::chrono::seconds left{};
    countdown.OnTournamentTimeUpdated.Subscribe(&owner, [&](std::chrono::seconds time) { left = time; });
    countdown.UpdateTournamentTime();
    // 48 h to the deadline less the day gives 24 h.
    EXPECT_EQ(left, 24h);
}

} // namespace
} // namespace kestrova
