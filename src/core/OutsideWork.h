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
Task<> RunOnPool(std::function<void()> work);
}

/// Runs `work` on the thread pool and completes with its result in a frame. It must capture values only.
template <class Work>
Task<std::invoke_result_t<Work>> RunOffThread(Work work)
{
    using Result = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Result>) {
        co_await detail::RunOnPool(std::move(work));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await detail::RunOnPool([result, work = std::move(work)]() mutable { result->emplace(work()); });
        co_return std::move(**result);
    }
}

} // namespace kestrova
