#include "core/OutsideWork.h"

#include "core/Async.h"

#include <QFutureWatcher>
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

Task<> detail::RunOnPool(std::function<void()> work)
{
    const auto job = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> outcome = job->get_future();
    QFutureInterface<void> progress(QFutureInterfaceBase::Running);
    QFutureWatcher<void> watcher;
    std::optional<OutsideWork> underWay(std::in_place);
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &watcher, [&underWay] { underWay.reset(); });
    watcher.setFuture(progress.future());
    QThreadPool::globalInstance()->start([job, progress]() mutable {
        (*job)();
        progress.reportFinished();
    });
    while (underWay)
        co_await NextFrame();
    outcome.get();
}

} // namespace kestrova
