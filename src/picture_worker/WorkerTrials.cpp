#include "picture_worker/WorkerTrials.h"

#include "foundation/pictures/decoding/WorkerWire.h"

#include <QImage>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

// The C library's end at a fault that its checks find, as a fortified copy past its buffer or a smashed stack.
extern "C" [[noreturn]] void __chk_fail() noexcept;

namespace kestrova::WorkerTrials {
namespace {

constexpr size_t Step = 1024 * 1024;

void Say(const QByteArray& text)
{
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, text.constData(), size_t(text.size()));
}

/// Fills what `allocate` gives, step by step, and writes through what a failed allocation gives, as the stroker did.
template <typename Allocate>
[[noreturn]] void Fill(Allocate allocate)
{
    for (;;) {
        auto* const memory = static_cast<volatile char*>(allocate());
        if (!memory)
            memory[Step / 2] = 1;
        for (size_t at = 0; at < Step; at += 4096)
            memory[at] = 1;
    }
}

/// Spends CPU, saying each `step` of seconds that the process has spent since `from`, until its bounds end it; past
/// `most` it says "done" and ends.
[[noreturn]] void Spin(double from, double step, double most)
{
    for (double said = 0;;) {
        const double spent = WorkerBounds::CpuSeconds() - from;
        if (spent >= most) {
            Say("done\n");
            _exit(int(WorkerWire::Exit::Done));
        }
        if (spent >= said + step) {
            said = spent;
            Say("spent " + QByteArray::number(spent, 'f', 2) + '\n');
        }
    }
}

/// Maps what `descriptor` stands for and writes into it, where it can.
bool Mapped(int descriptor)
{
    void* const memory = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (memory != MAP_FAILED) {
        std::memcpy(memory, "written by the worker", 21);
        return true;
    }
    return mmap(nullptr, 4096, PROT_READ, MAP_SHARED, descriptor, 0) != MAP_FAILED;
}

} // namespace

QByteArray Asked(int argc, char** argv)
{
    for (int index = 1; index < argc; ++index) {
        if (const QByteArray argument(argv[index]); argument.startsWith("--try="))
            return argument.mid(int(std::strlen("--try=")));
    }
    return {};
}

void BeforeSetUp(const QByteArray& act)
{
    if (act != "no-thread")
        return;
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    seccomp_rule_add(filter, SCMP_ACT_ERRNO(EAGAIN), SCMP_SYS(clone), 0);
    seccomp_rule_add(filter, SCMP_ACT_ERRNO(EAGAIN), SCMP_SYS(clone3), 0);
    seccomp_load(filter);
    seccomp_release(filter);
}

void OnceSetUp(const QByteArray& act, WorkerBounds::PictureTimer& timer)
{
    if (act.isEmpty() || act == "no-thread")
        return;
    timer.Start();
    if (act == "close") {
        // A descriptor's number freed, which its limit of descriptors does not leave otherwise.
        close(STDERR_FILENO);
        Say("done");
    } else if (act.startsWith("open-file=")) {
        // By each call that opens a file. The limit of descriptors refuses them too, with an error of its own.
        const QByteArray path = act.mid(int(std::strlen("open-file=")));
        QByteArray refused = "refused";
        for (const int file :
             {int(syscall(SYS_open, path.constData(), O_RDONLY)), openat(AT_FDCWD, path.constData(), O_RDONLY)}) {
            char held[256] = {};
            if (file >= 0 && read(file, held, sizeof held) >= 0) {
                Say("done " + QByteArray(held));
                _exit(int(WorkerWire::Exit::Done));
            }
            refused += ' ' + QByteArray(strerrorname_np(errno));
        }
        Say(refused);
    } else if (act == "open-socket") {
        Say(socket(AF_INET, SOCK_STREAM, 0) >= 0 ? "done" : "refused");
    } else if (act == "fork") {
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        Say(child > 0 ? "done" : "refused");
    } else if (act == "exec") {
        execl("/bin/true", "true", nullptr);
        Say("refused");
    } else if (act == "foreign-call") {
#if defined(__x86_64__)
        // A call by the 32-bit gate, which a filter written for this architecture's numbers does not read.
        long answer = 20; // getpid, by the 32-bit numbers
        asm volatile("int $0x80" : "+a"(answer) : : "memory");
        Say(answer > 0 ? "done" : "refused");
#else
        Say("refused");
#endif
    } else if (act == "malloc") {
        Fill([] { return malloc(Step); });
    } else if (act == "new") {
        Fill([] { return static_cast<void*>(new char[Step]); });
    } else if (act == "image") {
        std::vector<QImage> kept;
        kept.reserve(4096);
        Fill([&kept] {
            kept.emplace_back(1024, 256, QImage::Format_ARGB32);
            return static_cast<void*>(kept.back().bits());
        });
    } else if (act == "realloc") {
        // Twice as large each time, as a growing buffer does.
        void* grown = nullptr;
        size_t size = 0;
        Fill([&] {
            size = size == 0 ? Step : 2 * size;
            void* const moved = realloc(grown, size);
            grown = moved ? moved : grown;
            return moved ? static_cast<void*>(static_cast<char*>(moved) + size - Step) : nullptr;
        });
    } else if (act.startsWith("hold=")) {
        // What a picture holds, quickly, and with no bound of CPU to end it first.
        timer.Stop();
        const int steps = act.mid(int(std::strlen("hold="))).toInt();
        for (int step = 0; step < steps; ++step) {
            auto* const memory = static_cast<volatile char*>(malloc(Step));
            for (size_t at = 0; at < Step; at += 4096)
                memory[at] = 1;
        }
        Say("held " + QByteArray::number(steps) + '\n');
    } else if (act.startsWith("map=")) {
        Say(Mapped(act.mid(int(std::strlen("map="))).toInt()) ? "done" : "refused");
    } else if (act == "map-each") {
        // Every descriptor past the standard three, held or not.
        bool isMapped = false;
        for (int descriptor = STDERR_FILENO + 1; descriptor < 64; ++descriptor)
            isMapped = Mapped(descriptor) || isMapped;
        Say(isMapped ? "done" : "refused");
    } else if (act == "map-anonymous") {
        bool isMapped = true;
        for (const int sharing : {MAP_PRIVATE, MAP_SHARED}) {
            void* const memory = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, sharing | MAP_ANONYMOUS, -1, 0);
            isMapped = isMapped && memory != MAP_FAILED;
            if (memory != MAP_FAILED)
                std::memcpy(memory, "memory of its own", 17);
        }
        Say(isMapped ? "done" : "refused");
    } else if (act == "c-library-fault") {
        __chk_fail();
    } else if (act == "overflow") {
        // A write past its memory, which only the sanitizers see, and report.
        auto* const memory = static_cast<volatile char*>(malloc(8));
        memory[8] = 1;
        Say("done");
    } else if (act == "spin") {
        Spin(WorkerBounds::CpuSeconds(), 0.01, 20);
    } else if (act == "spin-untimed") {
        // As code that has turned the picture's timer off: only the bound of the whole run is left.
        timer.Stop();
        Spin(0, 1, 60);
    }
    _exit(int(WorkerWire::Exit::Done));
}

void Handed(const QByteArray& picture)
{
    constexpr char Exit[] = "kestrova-try:exit=";
    if (!picture.startsWith(Exit))
        return;
    int code = 0;
    for (qsizetype at = qsizetype(std::strlen(Exit)); at < picture.size() && std::isdigit(uchar(picture[at])); ++at)
        code = std::min(code * 10 + (picture[at] - '0'), 255);
    _exit(code);
}

} // namespace kestrova::WorkerTrials
