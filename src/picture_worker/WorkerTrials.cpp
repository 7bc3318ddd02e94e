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
#include <sys/socket.h>
#include <unistd.h>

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
    if (act.startsWith("open-file=")) {
        close(STDERR_FILENO);
        const int file = open(act.mid(int(std::strlen("open-file="))).constData(), O_RDONLY);
        char held[256] = {};
        if (file >= 0 && read(file, held, sizeof held) >= 0)
            Say("done " + QByteArray(held));
        else
            Say("refused");
    } else if (act == "open-socket") {
        close(STDERR_FILENO);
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
        void* grown = nullptr;
        size_t size = 0;
        Fill([&] {
            size += Step;
            void* const moved = realloc(grown, size);
            grown = moved ? moved : grown;
            return moved ? static_cast<void*>(static_cast<char*>(moved) + size - Step) : nullptr;
        });
    } else if (act == "spin") {
        for (volatile unsigned long turns = 0;; turns = turns + 1) {
        }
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
