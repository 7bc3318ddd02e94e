// Decodes the pictures that the client hands it over its standard input, one at a time, and hands back their pixels
// or a refusal. What a picture from outside costs in the renderer and the codecs cannot be foreseen from its bytes,
// so it is decoded here, where the kernel ends the process at its bounds of CPU and memory and takes nothing of the
// client's with it. Once started, the process opens no file and no socket.

#include "foundation/pictures/decoding/PictureDecoder.h"
#include "foundation/pictures/decoding/WorkerWire.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROVA_WORKER_SANITIZED 1
#endif
#endif

using namespace kestrova;

namespace {

/// The CPU that one picture may take: past it the process ends, and the client remembers the picture as costly.
constexpr double MostSecondsAPicture = 1;
/// The memory that the process may take beyond what it holds once started.
constexpr qint64 MostMemory = 256 * 1024 * 1024;
/// The CPU after which the process ends once it has answered, and the client starts another: whatever the renderer
/// and the fonts keep from one picture to the next goes with it. The client names it; this is the most.
constexpr double MostSecondsInAll = 30;
double retireAfter = MostSecondsInAll;

bool ReadWhole(int from, char* into, qint64 size)
{
    for (qint64 read = 0; read < size;) {
        const ssize_t got = ::read(from, into + read, size_t(size - read));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        read += got;
    }
    return true;
}

void WriteWhole(int to, const char* from, qint64 size)
{
    for (qint64 written = 0; written < size;) {
        const ssize_t put = ::write(to, from + written, size_t(size - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            _exit(0);
        written += put;
    }
}

double CpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

/// Ends the process, as CpuSpent, once its CPU reaches the bound of the picture under way.
class PictureTimer
{
public:
    PictureTimer()
    {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGXCPU;
        signal(SIGXCPU, [](int) { _exit(int(WorkerWire::Exit::CpuSpent)); });
        if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &_timer) != 0)
            _exit(int(WorkerWire::Exit::SetUpFailed));
    }

    void Start() { Set(CpuSeconds() + MostSecondsAPicture); }
    void Stop() { Set(0); }

private:
    void Set(double at)
    {
        itimerspec expiry{};
        expiry.it_value.tv_sec = time_t(at);
        expiry.it_value.tv_nsec = long((at - double(time_t(at))) * 1e9);
        timer_settime(_timer, TIMER_ABSTIME, &expiry, nullptr);
    }

    timer_t _timer{};
};

/// Reads a JPEG once: its reader is a plug-in, which is loaded at its first use, and could not be once files are
/// closed off.
void LoadPlugins()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    image.save(&buffer, "JPEG");
    DecodePicture(buffer.data());
}

/// Loads the game's faces and draws each face that a drawing's text may need once, keeping it: once files are closed
/// off, a face not yet loaded cannot be.
std::vector<QRawFont> LoadFonts()
{
    QFontDatabase::families();
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFontFromData(QResource(file.filePath()).uncompressedData());
    std::vector<QRawFont> kept;
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (const char* family : {"League Spartan", "Inter", "sans-serif", "serif", "monospace"}) {
        for (const int weight : {QFont::Normal, QFont::Bold}) {
            const QFont font(family, 12, weight);
            painter.setFont(font);
            painter.drawText(0, 16, "Ağ Şç 1");
            kept.push_back(QRawFont::fromFont(font));
        }
    }
    return kept;
}

#ifdef KESTROVA_WORKER_SANITIZED
/// The pages that the process holds in memory, from /proc, which is opened before files are closed off.
qint64 ResidentBytes(int statm)
{
    char text[128] = {};
    if (pread(statm, text, sizeof text - 1, 0) <= 0)
        return 0;
    long pages = 0, resident = 0;
    std::sscanf(text, "%ld %ld", &pages, &resident);
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}
#endif

/// Bounds the memory: the kernel's limit of the data segment, or, where the sanitizers reserve more than any such
/// limit lets them, a thread that kills the process once it holds more.
void BoundMemory(int statm)
{
#ifdef KESTROVA_WORKER_SANITIZED
    static const int counts = statm;
    static const qint64 most = ResidentBytes(statm) + MostMemory;
    pthread_t watchdog{};
    pthread_create(
        &watchdog, nullptr,
        [](void*) -> void* {
            for (;;) {
                if (ResidentBytes(counts) > most)
                    _exit(int(WorkerWire::Exit::MemorySpent));
                usleep(10'000);
            }
        },
        nullptr);
#else
    // The pages of data and stack taken so far, the sixth of the counts.
    char text[128] = {};
    long counts[6] = {};
    if (pread(statm, text, sizeof text - 1, 0) > 0)
        std::sscanf(text, "%ld %ld %ld %ld %ld %ld", &counts[0], &counts[1], &counts[2], &counts[3], &counts[4],
                    &counts[5]);
    const auto most = rlim_t(qint64(counts[5]) * sysconf(_SC_PAGESIZE) + MostMemory);
    const rlimit memory{most, most};
    setrlimit(RLIMIT_DATA, &memory);
#endif
}

/// No descriptor more from now on, hence no file and no socket: the holes among those that the application keeps open
/// are filled, and the limit set past the last of them. No core, no new privileges. Answers the descriptor of the
/// process's counts of memory, which it reads.
int CloseOff()
{
    const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    int last = statm;
    if (DIR* const open = opendir("/proc/self/fd")) {
        while (const dirent* entry = readdir(open))
            last = std::max(last, std::atoi(entry->d_name));
        closedir(open);
    }
    // Each open takes the lowest free number: those below the last are holes, and the first past it is let go.
    for (int hole = 0; (hole = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        if (hole > last) {
            close(hole);
            break;
        }
    }
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    const rlimit files{rlim_t(last + 1), rlim_t(last + 1)};
    setrlimit(RLIMIT_NOFILE, &files);
    // The kernel's bound of the whole run, beside the one of each picture.
    const auto most = rlim_t(MostSecondsInAll + 2 * MostSecondsAPicture + 1);
    const rlimit cpu{most, most};
    setrlimit(RLIMIT_CPU, &cpu);
    return statm;
}

/// Decodes what comes, one picture at a time, until the client closes the pipe.
[[noreturn]] void DecodeAll()
{
    PictureTimer timer;
    for (;;) {
        WorkerWire::Request request;
        if (!ReadWhole(STDIN_FILENO, reinterpret_cast<char*>(&request), sizeof request))
            _exit(0);
        if (request.bytes < 0 || request.bytes > picture_limits::LargestFile)
            _exit(int(WorkerWire::Exit::BadRequest));
        QByteArray bytes(request.bytes, Qt::Uninitialized);
        if (!ReadWhole(STDIN_FILENO, bytes.data(), bytes.size()))
            _exit(int(WorkerWire::Exit::ShortRead));
        timer.Start();
        QImage picture = DecodePicture(bytes, request.shownSide);
        timer.Stop();
        if (picture.format() != QImage::Format_ARGB32_Premultiplied)
            picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const WorkerWire::Answer answer{picture.width(), picture.height()};
        WriteWhole(STDOUT_FILENO, reinterpret_cast<const char*>(&answer), sizeof answer);
        for (int row = 0; row < picture.height(); ++row)
            WriteWhole(STDOUT_FILENO, reinterpret_cast<const char*>(picture.constScanLine(row)),
                       qint64(picture.width()) * 4);
        // Ended without the application's teardown, which has nothing to save.
        if (CpuSeconds() > retireAfter)
            _exit(int(WorkerWire::Exit::Retired));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // It goes with the client, whatever the way that the client ends, and keeps nothing that the client left open.
    prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    if (getppid() == 1)
        return 0;
    close_range(3, ~0U, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("*.debug=false\n*.info=false\n*.warning=false");
    if (argc > 1) {
        bool isNumber = false;
        if (const double seconds = QByteArray(argv[1]).toDouble(&isNumber); isNumber && seconds >= 0)
            retireAfter = std::min(seconds, MostSecondsInAll);
    }
    QGuiApplication application(argc, argv);
    LoadPlugins();
    const std::vector<QRawFont> fonts = LoadFonts();
    // Qt converts and scales a large image on the threads of its pool, unless it already runs on one, and a thread
    // started once files are closed off could not make its event loop: the pictures are decoded on the pool's one
    // thread, started first.
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(-1);
    QSemaphore started, closedOff;
    pool.start([&started, &closedOff] {
        started.release();
        closedOff.acquire();
        DecodeAll();
    });
    started.acquire();
    BoundMemory(CloseOff());
    closedOff.release();
    pool.waitForDone();
    return 0;
}
