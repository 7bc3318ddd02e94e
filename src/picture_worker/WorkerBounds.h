#pragma once

#include <ctime>

/// The bounds that the worker sets itself once its faces and readers are loaded, each ending it with the exit code
/// that says which bound it was. Any of them that cannot be set ends it with SetUpFailed; a limit of the kernel's
/// that the process was started with and that is tighter already is kept.
namespace kestrova::WorkerBounds {

/// The CPU that one picture may take.
inline constexpr double MostSecondsAPicture = 1;
/// The CPU after which the process ends once it has answered, and the client starts another: whatever the renderer
/// and the fonts keep from one picture to the next goes with it. The client names it; this is the most.
inline constexpr double MostSecondsInAll = 30;

/// The process's CPU so far.
double CpuSeconds();

/// Ends the process with CpuSpent once its CPU reaches the bound of the picture under way.
class PictureTimer
{
public:
    PictureTimer();

    void Start();
    void Stop();

private:
    void Set(double at);

    timer_t _timer{};
};

/// The process's threads, as the kernel counts them.
int Threads();

/// No core, no new privileges, no descriptor past those held, and the kernel's bound of the whole run's CPU, beside
/// the one of each picture.
void CloseOff();

/// Ends the process with MemorySpent once it holds more than it may: the kernel's limit of the data segment, at which
/// an allocation fails and so ends it, or, where the sanitizers reserve more than any such limit lets them, their
/// hooks of allocation, which count what is allocated and not yet freed.
void BoundMemory();

} // namespace kestrova::WorkerBounds
