#include "picture_worker/SystemCallFilter.h"

#include "foundation/pictures/decoding/WorkerWire.h"
#include "picture_worker/QuietLibraries.h"

#include <cerrno>
#include <initializer_list>

#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROVA_WORKER_SANITIZED 1
#endif
#endif

namespace kestrova {
namespace {

/// What decoding, memory, waits, clocks and signals need (as seen under strace, decoding every kind of picture and
/// the costly ones), with no argument that could reach outside the process; an abort signals the process itself.
constexpr int Needed[] = {
    SCMP_SYS(brk),          SCMP_SYS(munmap),         SCMP_SYS(mremap),          SCMP_SYS(mprotect),
    SCMP_SYS(madvise),      SCMP_SYS(futex),          SCMP_SYS(clock_gettime),   SCMP_SYS(timer_settime),
    SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigprocmask), SCMP_SYS(restart_syscall), SCMP_SYS(getpid),
    SCMP_SYS(gettid),       SCMP_SYS(exit_group),
};

/// Lookups of a file by its name, which fail as if it were not there: the font code looks for the faces that a text
/// asks for and the worker has not loaded, and draws it in another.
constexpr int Lookups[] = {
    SCMP_SYS(open),   SCMP_SYS(openat),    SCMP_SYS(stat),       SCMP_SYS(lstat),    SCMP_SYS(newfstatat),
    SCMP_SYS(access), SCMP_SYS(faccessat), SCMP_SYS(faccessat2), SCMP_SYS(readlink), SCMP_SYS(statx),
};

#ifdef KESTROVA_WORKER_SANITIZED
/// What the sanitizers' runtime needs beside.
constexpr int SanitizersNeed[] = {
    SCMP_SYS(sigaltstack),
    SCMP_SYS(nanosleep),
    SCMP_SYS(clock_nanosleep),
    SCMP_SYS(sched_getaffinity),
};
#endif

void Add(scmp_filter_ctx filter, uint32_t action, int call, std::initializer_list<scmp_arg_cmp> arguments = {})
{
    if (seccomp_rule_add_array(filter, action, call, unsigned(arguments.size()), arguments.begin()) != 0)
        _exit(int(WorkerWire::Exit::SetUpFailed));
}

} // namespace

void FilterSystemCalls()
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
    // Every thread, those already running included; and a call by another architecture's gate, which the rules
    // below do not read, ends the whole process as any other call would, not only its thread, which would leave the
    // rest waiting for it.
    if (!filter || seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) != 0 ||
        seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) != 0)
        _exit(int(WorkerWire::Exit::SetUpFailed));
    for (const int call : Needed)
        Add(filter, SCMP_ACT_ALLOW, call);
    for (const int call : Lookups)
        Add(filter, SCMP_ACT_ERRNO(ENOENT), call);
    // Memory, and never a file's: a descriptor mapped shared would take what the worker wrote into it, past the
    // rules for writes. The kernel reads no descriptor for an anonymous mapping.
    Add(filter, SCMP_ACT_ALLOW, SCMP_SYS(mmap), {SCMP_A3(SCMP_CMP_MASKED_EQ, MAP_ANONYMOUS, MAP_ANONYMOUS)});
    // The pipes: the pictures in, the pixels out; and the null device, where the libraries' words go, the C library's
    // message at a fault that its checks find among them, which it writes in pieces by one call before it aborts.
    Add(filter, SCMP_ACT_ALLOW, SCMP_SYS(read), {SCMP_A0(SCMP_CMP_EQ, STDIN_FILENO)});
    Add(filter, SCMP_ACT_ALLOW, SCMP_SYS(write), {SCMP_A0(SCMP_CMP_EQ, STDOUT_FILENO)});
    Add(filter, SCMP_ACT_ALLOW, SCMP_SYS(write), {SCMP_A0(SCMP_CMP_EQ, STDERR_FILENO)});
    Add(filter, SCMP_ACT_ALLOW, SCMP_SYS(writev), {SCMP_A0(SCMP_CMP_EQ, STDERR_FILENO)});
    // An abort signals the process itself, and no other.
    Add(filter, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), {SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(getpid()))});
#ifdef KESTROVA_WORKER_SANITIZED
    for (const int call : SanitizersNeed)
        Add(filter, SCMP_ACT_ALLOW, call);
    // Their reports.
    if (const int reports = QuietLibraries::SanitizerReports(); reports >= 0) {
        Add(filter, SCMP_ACT_ALLOW, SCMP_SYS(write), {SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(reports))});
        // Whether it is a terminal, which a report is coloured for.
        Add(filter, SCMP_ACT_ALLOW, SCMP_SYS(ioctl),
            {SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(reports)), SCMP_A1(SCMP_CMP_EQ, TCGETS)});
    }
#endif
    const int loaded = seccomp_load(filter);
    seccomp_release(filter);
    if (loaded != 0)
        _exit(int(WorkerWire::Exit::SetUpFailed));
}

} // namespace kestrova
