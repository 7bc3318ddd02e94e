#pragma once

#include "core/Task.h"

#include <chrono>

namespace kestrova {

/// Marks, while it lives, work that goes on outside the main thread (an HTTP request, a name lookup, decoding).
/// Such work takes real time, so a stepped clock waits for it instead of racing ahead to a time-out.
class OutsideWork
{
public:
    OutsideWork();
    OutsideWork(const OutsideWork&) = delete;
    ~OutsideWork();

    /// Whether any such work was begun less than `patience` ago.
    static bool IsUnderWay(std::chrono::milliseconds patience);

private:
    std::chrono::steady_clock::time_point _begun = std::chrono::steady_clock::now();
};

namespace detail {
enum class Pool
{
    Shared,
    Costly
};

Task<> RunOnPool(std::function<void()> work, Pool pool);

template <class Work>
Task<std::invoke_result_t<Work>> RunOn(Pool pool, Work work)
{
    using Result = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Result>) {
        co_await RunOnPool(std::move(work), pool);
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await RunOnPool([result, work = std::move(work)]() mutable { result->emplace(work()); }, pool);
        co_return std::move(**result);
    }
}
} // namespace detail

/// Runs `work` on the thread pool and completes with its result in a frame. It must capture values only.
template <class Work>
Task<std::invoke_result_t<Work>> RunOffThread(Work work)
{
    return detail::RunOn(detail::Pool::Shared, std::move(work));
}

/// The same for work that may cost as much as outside input makes it, such as decoding a picture: it runs on a few
/// threads of its own, so that it never holds up the files, the cache and the sounds of the shared pool; it is
/// dropped if its awaiter is unwound before it begins, and quitting waits for none of it.
template <class Work>
Task<std::invoke_result_t<Work>> RunCostlyOffThread(Work work)
{
    return detail::RunOn(detail::Pool::Costly, std::move(work));
}

/// At the end of the process: takes no more costly work, and tells whether some still runs. Then the process must
/// end without the teardown of what that work may still use.
bool StopCostlyWork();

} // namespace kestrova
