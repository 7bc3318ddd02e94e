#include "foundation/pictures/PictureFetches.h"
#include "foundation/pictures/PictureWorkers.h"
#include "support/base/CoreRig.h"

namespace kestrova {
namespace {

constexpr qint64 MiB = 1024 * 1024;

/// Bytes asked for: `came` completes when they are held, and they are let go when `release` completes.
struct Asked
{
    CompletionSource<> came;
    CompletionSource<> release;

    bool HasCome() const { return came.IsDone(); }
};

template <class T>
Task<> HoldUntil(Task<T> taken, CompletionSource<> came, Task<> release)
{
    const T held = co_await taken;
    came.SetResult();
    co_await release;
}

/// Lets the bytes of `release` go once `came` completes, from within the wake that completed it.
Task<> LetGoAsItComes(Task<> came, CompletionSource<> release)
{
    co_await came;
    release.SetResult();
}

/// The two budgets of bytes with a share for each host: of the decodes, and of the answers under way.
struct HostBudgetTest : CoreRig
{
    using Ask = std::function<Task<>(const QString& host, qint64 bytes, const Asked& asked, CancellationToken token)>;

    PictureWorkers workers;
    PictureFetches fetches;
    const std::pair<const char*, Ask> budgets[2] = {
        {"the decodes' bytes",
         [this](const QString& host, qint64 bytes, const Asked& asked, CancellationToken token) {
             return HoldUntil(workers.HoldBytes(host, bytes, token), asked.came, asked.release.GetTask());
         }},
        {"the answers' bytes",
         [this](const QString& host, qint64 bytes, const Asked& asked, CancellationToken token) {
             return HoldUntil(fetches.Take(host, token, bytes), asked.came, asked.release.GetTask());
         }},
    };
};

TEST_F(HostBudgetTest, WaitersThatLetBytesGoAsTheyComeAreWokenSafely)
{
    // Each waiter, as it comes, lets the bytes of the one woken before it go: room is made while the wake runs.
    // Before, the decodes' budget woke its waiters from within the release that made room, as its walk of the queue
    // stood on the waiter that it woke, and the release walked the queue again and freed that waiter (a use after
    // free under AddressSanitizer).
    for (const auto& [budget, ask] : budgets) {
        SCOPED_TRACE(budget);
        Asked full;
        ask("a", 8 * MiB, full, {});
        ASSERT_TRUE(full.HasCome());
        std::vector<Asked> waiters(6);
        for (Asked& waiter : waiters)
            ask("a", MiB, waiter, {});
        for (size_t next = 1; next < waiters.size(); ++next)
            LetGoAsItComes(waiters[next].came.GetTask(), waiters[next - 1].release);
        EXPECT_TRUE(std::ranges::none_of(waiters, &Asked::HasCome)) << "past the host's share";
        full.release.SetResult();
        EXPECT_TRUE(std::ranges::none_of(waiters, &Asked::HasCome)) << "not within the release that made room";
        ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(waiters, &Asked::HasCome); }));
        waiters.back().release.SetResult();
    }
    ASSERT_TRUE(RunUntil([&] { return workers.BytesHeld() == 0 && fetches.IsIdle(); }));
}

TEST_F(HostBudgetTest, TheBytesOfOneHostAreHeldInTheOrderThatTheyCame)
{
    // A host holds 6 and 1 MiB of its 8; 4 MiB more wait, and then 1 MiB, which would fit. Before, the small ones went
    // first, so that a stream of them could hold the large one back without end.
    for (const auto& [budget, ask] : budgets) {
        SCOPED_TRACE(budget);
        Asked six, one, large, small, other;
        ask("a", 6 * MiB, six, {});
        ask("a", MiB, one, {});
        ask("a", 4 * MiB, large, {});
        ask("a", MiB, small, {});
        EXPECT_FALSE(large.HasCome() || small.HasCome());
        one.release.SetResult();
        Frames(3);
        EXPECT_FALSE(large.HasCome()) << "4 MiB do not fit beside 6 within the host's share";
        EXPECT_FALSE(small.HasCome()) << "nor does what came after them pass them";
        ask("b", MiB, other, {});
        EXPECT_TRUE(other.HasCome()) << "another host's bytes that fit are held at once";

        six.release.SetResult();
        ASSERT_TRUE(RunUntil([&] { return large.HasCome() && small.HasCome(); }));
        for (Asked* held : {&large, &small, &other})
            held->release.SetResult();
    }
    ASSERT_TRUE(RunUntil([&] { return workers.BytesHeld() == 0 && fetches.IsIdle(); }));
}

TEST_F(HostBudgetTest, AWaiterThatLeavesLetsThoseOfItsHostBehindItGo)
{
    // The large one that waits first is cancelled: the small one behind it fits, and is held.
    for (const auto& [budget, ask] : budgets) {
        SCOPED_TRACE(budget);
        Asked six, large, small;
        ask("a", 6 * MiB, six, {});
        CancellationSource cancel;
        const Task<> waiting = ask("a", 4 * MiB, large, cancel.Token());
        ask("a", MiB, small, {});
        EXPECT_FALSE(small.HasCome());
        cancel.Cancel();
        EXPECT_TRUE(waiting.IsCancelled());
        ASSERT_TRUE(RunUntil([&] { return small.HasCome(); }));
        six.release.SetResult();
        small.release.SetResult();
    }
    ASSERT_TRUE(RunUntil([&] { return workers.BytesHeld() == 0 && fetches.IsIdle(); }));
}

} // namespace
} // namespace kestrova
