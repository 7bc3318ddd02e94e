// Decodes the pictures that the client hands it over its standard input, one at a time, and hands back their pixels
// or a refusal. What a picture from outside costs in the renderer and the codecs cannot be foreseen from its bytes,
// so it is decoded here, behind bounds of CPU and memory and a filter of system calls, and takes nothing of the
// client's with it. Once set up, the process can open no file or socket and make no process; each way in which it
// ends of its own accord has an exit code of its own (WorkerWire::Exit).

#include "foundation/pictures/decoding/PictureDecoder.h"
#include "foundation/pictures/decoding/WorkerWire.h"
#include "picture_worker/QuietLibraries.h"
#include "picture_worker/SystemCallFilter.h"
#include "picture_worker/WorkerBounds.h"
#if KESTROVA_DEVELOPMENT
#include "picture_worker/WorkerTrials.h"
#endif

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <csignal>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

using namespace kestrova;
using namespace kestrova::WorkerBounds;

namespace {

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
            _exit(int(WorkerWire::Exit::Done));
        written += put;
    }
}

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

/// Says that it is set up, and decodes what comes, one picture at a time, until the client closes the pipe.
[[noreturn]] void DecodeAll(PictureTimer& timer)
{
    // From now on, what ends it with a picture handed is that picture's.
    WriteWhole(STDOUT_FILENO, WorkerWire::SetUp.data(), WorkerWire::SetUp.size());
    for (;;) {
        WorkerWire::Request request;
        // Between pictures, a closed pipe is the client's leave to end.
        const ssize_t got = ::read(STDIN_FILENO, &request, sizeof request);
        if (got == 0)
            _exit(int(WorkerWire::Exit::Done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || !ReadWhole(STDIN_FILENO, reinterpret_cast<char*>(&request) + got, qint64(sizeof request) - got))
            _exit(int(WorkerWire::Exit::ShortRead));
        if (request.bytes < 0 || request.bytes > picture_limits::LargestFile)
            _exit(int(WorkerWire::Exit::BadRequest));
        QByteArray bytes(request.bytes, Qt::Uninitialized);
        if (!ReadWhole(STDIN_FILENO, bytes.data(), bytes.size()))
            _exit(int(WorkerWire::Exit::ShortRead));
#if KESTROVA_DEVELOPMENT
        WorkerTrials::Handed(bytes);
#endif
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
    // A client that ended before it could ask to be told has left it to another parent. The parent is compared with
    // the client that names itself, not with the first process: the client may be the first of its namespace.
    prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    bool isNumber = false;
    if (const int client = argc > 1 ? QByteArray(argv[1]).toInt(&isNumber) : 0; !isNumber || getppid() != client)
        return int(WorkerWire::Exit::SetUpFailed);
    close_range(3, ~0U, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietLibraries::Quiet();
    if (argc > 2) {
        if (const double seconds = QByteArray(argv[2]).toDouble(&isNumber); isNumber && seconds >= 0)
            retireAfter = std::min(seconds, MostSecondsInAll);
    }
#if KESTROVA_DEVELOPMENT
    const QByteArray trial = WorkerTrials::Asked(argc, argv);
#endif
    QGuiApplication application(argc, argv);
    LoadPlugins();
    const std::vector<QRawFont> fonts = LoadFonts();
    // Qt converts and scales a large image on the threads of its pool, unless it already runs on one, and a thread
    // started once set up could not make its event loop: the pictures are decoded on the pool's one thread, started
    // first. The pool says nothing of a thread that it could not start, but the kernel counts it.
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(-1);
    PictureTimer timer;
    QSemaphore started, setUp;
#if KESTROVA_DEVELOPMENT
    WorkerTrials::BeforeSetUp(trial);
#endif
    const int threads = Threads();
    pool.start([&] {
        started.release();
        setUp.acquire();
#if KESTROVA_DEVELOPMENT
        WorkerTrials::OnceSetUp(trial, timer);
#endif
        DecodeAll(timer);
    });
    if (Threads() == threads)
        _exit(int(WorkerWire::Exit::SetUpFailed));
    started.acquire();
    // The bound of memory reads the process's counts, which it could not open once the descriptors are closed off.
    BoundMemory();
    CloseOff();
    FilterSystemCalls();
    setUp.release();
    pool.waitForDone();
    return 0;
}
