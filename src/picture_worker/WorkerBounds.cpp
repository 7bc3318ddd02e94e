#include "picture_worker/WorkerBounds.h"

#include "foundation/pictures/decoding/WorkerWire.h"

#include <QtGlobal>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROVA_WORKER_SANITIZED 1
#endif
#endif

#ifdef KESTROVA_WORKER_SANITIZED
#include <sanitizer/allocator_interface.h>

#include <atomic>
#endif

namespace kestrova::WorkerBounds {
namespace {

/// The memory that the process may take beyond what it holds once started.
constexpr qint64 MostMemory = 256 * 1024 * 1024;

#ifdef KESTROVA_WORKER_SANITIZED
/// The bytes allocated and not yet freed since the bound was set. The sanitizers' runtime keeps what is freed for a
/// while, so that the process's resident memory counts every picture that it has decoded and each allocation that a
/// picture has freed; this counts only what is still held.
std::atomic<qint64> heldSinceBound{0};

void Allocated(const volatile void*, size_t size)
{
    if (heldSinceBound.fetch_add(qint64(size), std::memory_order_relaxed) + qint64(size) > MostMemory)
        _exit(int(WorkerWire::Exit::MemorySpent));
}

void Freed(const volatile void* memory)
{
    if (__sanitizer_get_ownership(memory))
        heldSinceBound.fetch_sub(qint64(__sanitizer_get_allocated_size(memory)), std::memory_order_relaxed);
}
#else
/// The counts of /proc/self/statm, in pages. They are read once, and the descriptor let go at once: a descriptor held
/// is one that code broken into could use.
bool ReadCounts(long (&counts)[6])
{
    const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    char text[128] = {};
    const ssize_t read = statm < 0 ? -1 : pread(statm, text, sizeof text - 1, 0);
    if (statm >= 0)
        close(statm);
    if (read <= 0)
        return false;
    return std::sscanf(text, "%ld %ld %ld %ld %ld %ld", &counts[0], &counts[1], &counts[2], &counts[3], &counts[4],
                       &counts[5]) == 6;
}
#endif

/// Sets a limit of the kernel's, or keeps the tighter one that the process was started with, which it could not raise.
void SetLimit(int resource, rlim_t soft, rlim_t hard)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        _exit(int(WorkerWire::Exit::SetUpFailed));
    limit = {std::min(soft, limit.rlim_max), std::min(hard, limit.rlim_max)};
    if (setrlimit(resource, &limit) != 0)
        _exit(int(WorkerWire::Exit::SetUpFailed));
}

} // namespace

double CpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// Both the picture's timer and the kernel's limit of the whole run's CPU send SIGXCPU, which ends the process with
// a code of its own: a SIGKILL would be told from no kill from outside.
PictureTimer::PictureTimer()
{
    struct sigaction spent
    {};
    spent.sa_handler = [](int) { _exit(int(WorkerWire::Exit::CpuSpent)); };
    sigemptyset(&spent.sa_mask);
    if (sigaction(SIGXCPU, &spent, nullptr) != 0)
        _exit(int(WorkerWire::Exit::SetUpFailed));
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGXCPU;
    if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &_timer) != 0)
        _exit(int(WorkerWire::Exit::SetUpFailed));
}

void PictureTimer::Start()
{
    Set(CpuSeconds() + MostSecondsAPicture);
}

void PictureTimer::Stop()
{
    Set(0);
}

void PictureTimer::Set(double at)
{
    itimerspec expiry{};
    expiry.it_value.tv_sec = time_t(at);
    expiry.it_value.tv_nsec = long((at - double(time_t(at))) * 1e9);
    timer_settime(_timer, TIMER_ABSTIME, &expiry, nullptr);
}

int Threads()
{
    const int status = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    char text[4096] = {};
    const ssize_t read = status < 0 ? -1 : pread(status, text, sizeof text - 1, 0);
    if (status >= 0)
        close(status);
    const char* const line = read > 0 ? std::strstr(text, "\nThreads:") : nullptr;
    if (!line)
        _exit(int(WorkerWire::Exit::SetUpFailed));
    return std::atoi(line + std::strlen("\nThreads:"));
}

void CloseOff()
{
    DIR* const listed = opendir("/proc/self/fd");
    if (!listed)
        _exit(int(WorkerWire::Exit::SetUpFailed));
    int last = STDERR_FILENO;
    // The listing's own descriptor, which goes with it, is not held.
    while (const dirent* entry = readdir(listed)) {
        if (const int held = std::atoi(entry->d_name); held != dirfd(listed))
            last = std::max(last, held);
    }
    closedir(listed);
    // Each open takes the lowest free number: those below the last are holes, and the first past it is let go.
    for (int hole = 0; (hole = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        if (hole > last) {
            close(hole);
            break;
        }
    }
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
        _exit(int(WorkerWire::Exit::SetUpFailed));
    SetLimit(RLIMIT_CORE, 0, 0);
    SetLimit(RLIMIT_NOFILE, rlim_t(last + 1), rlim_t(last + 1));
    // The soft limit sends SIGXCPU, the hard one a second later SIGKILL, should the first not end it.
    const auto most = rlim_t(MostSecondsInAll + 2 * MostSecondsAPicture + 1);
    SetLimit(RLIMIT_CPU, most, most + 1);
}

void BoundMemory()
{
#ifdef KESTROVA_WORKER_SANITIZED
    // Each allocation and each free passes through the runtime's hooks, on every thread.
    if (__sanitizer_install_malloc_and_free_hooks(Allocated, Freed) == 0)
        _exit(int(WorkerWire::Exit::SetUpFailed));
#else
    // The pages of data and stack taken so far, the sixth of the counts. An allocation past the limit fails, and a
    // failed allocation ends the process (FailedAllocation.cpp).
    long counts[6] = {};
    if (!ReadCounts(counts))
        _exit(int(WorkerWire::Exit::SetUpFailed));
    const auto most = rlim_t(qint64(counts[5]) * sysconf(_SC_PAGESIZE) + MostMemory);
    SetLimit(RLIMIT_DATA, most, most);
#endif
}

} // namespace kestrova::WorkerBounds
