/*
 * Checks which queued actions run, and in what order. An action made by the fixture adds its name
 * to `started` as it begins and then takes a second, so that string records the order of starts.
 * Enqueue on an idle queue starts nothing; after TryInvokeNextAction or Resume, the items that may
 * run follow one another without further calls.
 */
#include "foundation/queue/ActionQueueService.h"
#include "support/base/CoreRig.h"

namespace kestrova {

class ActionQueueTest : public CoreRig
{
public:
    ActionQueueTest()
    {
        // The queue gets a function, so a test changes screens by assigning `shown`.
        queue.SetShownTarget(&owner, [this] { return shown; });
    }

    /// An action that notes its name and takes a second.
    QueueItem Action(QString name, TargetPanel target, std::function<bool()> condition = {})
    {
        const auto action = [this, name] {
            started += name;
            return Delay(1s);
        };
        return {name, &owner, action, target, std::move(condition)};
    }

    ActionQueueService& queue = services.Add<ActionQueueService>();
    TargetPanel shown = TargetPanel::Home;
    QString started;
};

TEST_F(ActionQueueTest, RunsOneAtATimeByPriorityThenArrival)
{
    queue.Enqueue(Action("a", TargetPanel::Home), 30);
    // The lower number goes first: b at 5, then a and c, equal at 30, as they arrived.
    queue.Enqueue(Action("b", TargetPanel::Home), 5);
    queue.Enqueue(Action("c", TargetPanel::Home), 30);
    Advance(1s);
    EXPECT_EQ(started, "");

    EXPECT_TRUE(queue.TryInvokeNextAction());
    EXPECT_FALSE(queue.TryInvokeNextAction());
    for (const char* expected : {"b", "ba", "bac"}) {
        EXPECT_EQ(started, expected);
        // Slightly more than an action's second, so the next one has begun by the following check.
        Advance(1.1s);
    }
}

TEST_F(ActionQueueTest, ItemsWaitForTheirScreenAndBehindAnUnmetCondition)
{
    bool ready = false;
    queue.Enqueue(Action("s", TargetPanel::Store), 0);
    queue.Enqueue(Action("h", TargetPanel::Home), 0);
    queue.Enqueue(Action("a", TargetPanel::Any), 10);
    queue.Enqueue(Action("w", TargetPanel::Any, [&] { return ready; }), 20);
    queue.Enqueue(Action("z", TargetPanel::Any), 30);
    queue.TryInvokeNextAction();
    Advance(5s);
    // Items for Any go before those for the shown screen, whatever their numbers: a at 10 precedes
    // h at 0. The unmet w holds back z behind it but not h, and s waits for Store.
    EXPECT_EQ(started, "ah");

    ready = true;
    shown = TargetPanel::Store;
    queue.TryInvokeNextAction();
    Advance(5s);
    EXPECT_EQ(started, "ahwzs");
}

TEST_F(ActionQueueTest, RepeatsFoldIntoOneAndAScreensWaitingItemsAreBounded)
{
    const auto keyed = [&](QString name, QString key) {
        QueueItem item = Action(std::move(name), TargetPanel::Home);
        item.key = std::move(key);
        return item;
    };
    // A key that waits, and then one that runs, takes no second item; another key and an unkeyed item do.
    queue.Enqueue(keyed("r", "reward:1"), 10);
    queue.Enqueue(keyed("r", "reward:1"), 10);
    queue.Enqueue(keyed("q", "reward:2"), 10);
    queue.TryInvokeNextAction();
    queue.Enqueue(keyed("r", "reward:1"), 10);
    Advance(5s);
    EXPECT_EQ(started, "rq");
    // The key is free again once its action has ended.
    queue.Enqueue(keyed("r", "reward:1"), 10);
    queue.TryInvokeNextAction();
    Advance(2s);
    EXPECT_EQ(started, "rqr");

    started.clear();
    for (std::size_t i = 0; i < 3 * ActionQueueService::MaxWaiting; ++i)
        queue.Enqueue(Action("x", TargetPanel::Home), 10);
    queue.Enqueue(Action("s", TargetPanel::Store), 10);
    queue.TryInvokeNextAction();
    // Long enough for 3 * MaxWaiting items, had they been kept. The bound counts per screen, so s
    // was still accepted with Home full.
    Advance(1s * (4 * ActionQueueService::MaxWaiting));
    EXPECT_EQ(started, QString(ActionQueueService::MaxWaiting, 'x'));
    shown = TargetPanel::Store;
    queue.TryInvokeNextAction();
    Advance(2s);
    EXPECT_TRUE(started.endsWith('s'));
}

TEST_F(ActionQueueTest, PauseAndDispose)
{
    queue.Enqueue(Action("a", TargetPanel::Home), 1);
    queue.Enqueue(Action("b", TargetPanel::Home), 2);
    queue.Pause();
    EXPECT_FALSE(queue.TryInvokeNextAction());
    queue.Resume();
    EXPECT_EQ(started, "a");

    queue.Enqueue(Action("c", TargetPanel::Any), 3);
    queue.Pause();
    queue.Dispose();
    // Dispose drops b but keeps c, which is for Any. It also lifts the pause and lets go of a,
    // still within its second; otherwise this call would return false.
    EXPECT_TRUE(queue.TryInvokeNextAction());
    Advance(5s);
    EXPECT_EQ(started, "ac");
}

TEST_F(ActionQueueTest, NeitherFailureNorALostOwnerNorANestedAttemptUpsetsIt)
{
    auto screen = std::make_unique<QObject>();
    QueueItem orphan = Action("o", TargetPanel::Home);
    orphan.owner = screen.get();
    queue.Enqueue(orphan, 0);
    screen.reset();
    // The lambda has no co_await, so it throws at the call itself and not through a task.
    queue.Enqueue({"fails", &owner, []() -> Task<> { throw Error("broken"); }}, 0);
    const auto nested = [this] {
        // Called from inside a running action, this must not start the next item beside it.
        queue.TryInvokeNextAction();
        return Delay(1s);
    };
    queue.Enqueue({"nests", &owner, nested}, 1);
    queue.Enqueue(Action("a", TargetPanel::Home), 2);

    queue.TryInvokeNextAction();
    Advance(0.5s);
    EXPECT_EQ(Logged("broken"), 1);
    EXPECT_EQ(started, "");
    Advance(1s);
    EXPECT_EQ(started, "a");
}

} // namespace kestrova
