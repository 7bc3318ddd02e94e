/*
 * Runs tweens on one bare item and compares its values with those worked out by hand for a given
 * moment, which is why LinearX sets an even pace. Tests move time on with Advance or Await, then
 * read the item, the callbacks counted and the state of the awaiting tasks.
 */
#include "engine/tween/Tween.h"
#include "support/scene/SceneRig.h"

namespace kestrova {
namespace {

struct TweenTest : SceneRig
{
    QQuickItem* item = Create("Item {}");
    Tween LinearX(double x, Seconds duration) { return Tween::MoveX(item, x, duration).SetEase(Ease::Linear); }
};

struct Mover : SceneObject
{
    Task<> Move(Tween tween, bool* resumed)
    {
        co_await tween;
        *resumed = true;
    }
};

TEST_F(TweenTest, SequencePlacesItsSteps)
{
    int callbacks = 0;
    // x goes to 100 in the first second with the fade beside it, the pause follows, the callback
    // comes at 2 s, and x is back at 0 at 3 s. Insert takes a fixed time, so y moves during the
    // pause and adds no length.
    const Tween sequence = Tween::Sequence(item)
                               .Append(LinearX(100, 1s))
                               .Join(Tween::Fade(item, 0, 500ms))
                               .AppendInterval(1s)
                               .AppendCallback([&] { ++callbacks; })
                               .Append(LinearX(0, 1s))
                               .Insert(1s, Tween::MoveY(item, 40, 1s));
    EXPECT_EQ(sequence.Duration(), 3s);
    Advance(500ms);
    EXPECT_NEAR(item->x(), 50, 0.01);
    EXPECT_EQ(item->opacity(), 0);
    EXPECT_EQ(callbacks, 0);
    Advance(2s);
    EXPECT_NEAR(item->x(), 50, 0.01);
    EXPECT_EQ(item->y(), 40);
    Await(sequence.GetTask(), 600ms);
    EXPECT_EQ(item->x(), 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, LoopsRestartOrRunBack)
{
    int callbacks = 0;
    const Tween looping =
        Tween::Sequence(item).Append(LinearX(100, 1s)).AppendCallback([&] { ++callbacks; }).SetLoops(Tween::Forever);
    Advance(2.25s);
    EXPECT_NEAR(item->x(), 25, 0.01);
    EXPECT_EQ(callbacks, 2);
    // It loops without end, so it must be gone before the next tween takes over x.
    looping.Kill(true);

    LinearX(100, 1s).From(0).SetDelay(1s).SetLoops(2, LoopType::Yoyo);
    Advance(2.25s);
    // After the delay, 1.25 s have run: once up and a quarter of the way back. The delay is not
    // repeated between loops.
    EXPECT_NEAR(item->x(), 75, 0.01);
    Advance(1s);
    EXPECT_EQ(item->x(), 0);
}

TEST_F(TweenTest, KillingReleasesTheAwaiterWithOrWithoutCompleting)
{
    int completions = 0;
    const Task<> stopped = LinearX(100, 1s).OnComplete([&] { ++completions; }).GetTask();
    Advance(500ms);
    Tween::KillTarget(item);
    // A killed tween releases its awaiter as a success either way, but OnComplete and the jump to
    // the end value come only with `true`.
    EXPECT_TRUE(stopped.Succeeded());
    EXPECT_NEAR(item->x(), 50, 0.01);

    const Task<> completed = LinearX(200, 1s).SetId("slide").OnComplete([&] { ++completions; }).GetTask();
    Tween::KillId("slide", true);
    EXPECT_TRUE(completed.Succeeded());
    EXPECT_EQ(item->x(), 200);
    EXPECT_EQ(completions, 1);

    CancellationSource source;
    const Tween cancelled = LinearX(0, 1s);
    // Cancelling this token ends the tween as well as the wait.
    const Task<> wait = cancelled.Finished(source.Token());
    source.Cancel();
    EXPECT_TRUE(wait.IsCancelled());
    EXPECT_FALSE(cancelled.IsActive());
}

TEST_F(TweenTest, OwnerDestroyedDuringItsTweenIsNotResumed)
{
    auto* mover = CreateBare<Mover>(item);
    bool resumed = false;
    const Task<> move = mover->Move(Tween::MoveX(mover, 100, 1s), &resumed);
    Advance(500ms);
    mover->Destroy();
    // Goes past the tween's planned end at 1 s, so that a wrong resumption would have had its
    // chance.
    Advance(1s);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(move.IsCancelled());
}

} // namespace
} // namespace kestrova
