#include "core/OutsideWork.h"

#include "core/Async.h"
#include "core/WorkThreads.h"

#include <QFutureWatcher>
#include <QScopeGuard>
#include <QThreadPool>

#include <future>
#include <set>

namespace kestrova {

namespace {

std::set<const OutsideWork*>& WorkUnderWay()
{
    static std::set<const OutsideWork*> work;
    return work;
}

/// One or two pictures decode at a time; more would only share the same cores with the rest of the game.
constexpr int CostlyThreadCount = 2;

/// Never waited for: its destructor only stops it.
WorkThreads& CostlyThreads()
{
    static WorkThreads threads(CostlyThreadCount);
    return threads;
}

} // namespace

OutsideWork::OutsideWork()
{
    WorkUnderWay().insert(this);
}

OutsideWork::~OutsideWork()
{
    WorkUnderWay().erase(this);
}

bool OutsideWork::IsUnderWay(std::chrono::milliseconds patience)
{
    const auto since = std::chrono::steady_clock::now() - patience;
    return std::ranges::any_of(WorkUnderWay(), [since](const OutsideWork* work) { return work->_begun > since; });
}

bool StopCostlyWork()
{
    return CostlyThreads().Stop();
}

Task<> detail::RunOnPool(std::function<void()> work, Pool pool)
{
    const auto job = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> outcome = job->get_future();
    QFutureInterface<void> progress(QFutureInterfaceBase::Running);
    QFutureWatcher<void> watcher;
    std::optional<OutsideWork> underWay(std::in_place);
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &watcher, [&underWay] { underWay.reset(); });
    watcher.setFuture(progress.future());
    if (pool == Pool::Shared) {
        // Files are written here, so it runs even if nobody waits for it any more.
        QThreadPool::globalInstance()->start([job, progress]() mutable {
            (*job)();
            progress.reportFinished();
        });
    } else {
        CostlyThreads().Start([job, progress]() mutable {
            if (!progress.isCanceled())
                (*job)();
            progress.reportFinished();
        });
    }
    const auto unwound = qScopeGuard([&] {
        if (underWay)
            progress.cancel();
    });
    while (underWay)
        co_await NextFrame();
    outcome.get();
}

} // namespace kestrova
