#include "core/WorkThreads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kestrova {

/// Shared with the threads, which may outlive their owner.
struct WorkThreads::State
{
    const int most;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> waiting;
    int threads = 0;
    int idle = 0;
    int running = 0;
    bool isStopped = false;
};

WorkThreads::WorkThreads(int most) : _state(std::make_shared<State>(most)) {}

WorkThreads::~WorkThreads()
{
    Stop();
}

void WorkThreads::Start(std::function<void()> work)
{
    const std::scoped_lock lock(_state->mutex);
    if (_state->isStopped)
        return;
    _state->waiting.push_back(std::move(work));
    if (qsizetype(_state->waiting.size()) > _state->idle && _state->threads < _state->most) {
        ++_state->threads;
        std::thread([state = _state] { Serve(state); }).detach();
    }
    _state->wake.notify_one();
}

bool WorkThreads::Stop()
{
    const std::scoped_lock lock(_state->mutex);
    _state->isStopped = true;
    _state->waiting.clear();
    return _state->running > 0;
}

void WorkThreads::Serve(const std::shared_ptr<State>& state)
{
    std::unique_lock lock(state->mutex);
    while (true) {
        // Once stopped, nothing more comes, and the thread waits here for the end of the process: it may hold Qt's
        // data for the thread, which must not be freed after Qt's own teardown.
        ++state->idle;
        state->wake.wait(lock, [&] { return !state->waiting.empty(); });
        --state->idle;
        std::function<void()> work = std::move(state->waiting.front());
        state->waiting.pop_front();
        ++state->running;
        lock.unlock();
        work();
        // What it holds goes before it counts as ended.
        work = nullptr;
        lock.lock();
        --state->running;
    }
}

} // namespace kestrova
