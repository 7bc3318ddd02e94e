#pragma once

#include <functional>
#include <memory>

namespace kestrova {

/// A few threads of their own, for work that may run as long as outside input makes it. Nothing waits for them:
/// stopping drops the work that has not begun and leaves what runs to end by itself, or with the process. A thread
/// once started lasts as long as the process.
class WorkThreads
{
public:
    explicit WorkThreads(int most);
    WorkThreads(const WorkThreads&) = delete;
    /// Stops, without waiting.
    ~WorkThreads();

    /// Runs `work` on one of the threads, started as needed, once those before it have begun; after Stop(), never.
    /// It must not throw.
    void Start(std::function<void()> work);
    /// Takes no more work and drops what has not begun. Whether some still runs.
    bool Stop();

private:
    struct State;
    static void Serve(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

} // namespace kestrova
