#pragma once

// What the fuzzers share: an application without a screen, a quiet log, and a frame loop on a stepped clock over
// a temporary data folder with the desktop's platform.

#include "core/AppLifecycle.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "platform/PlatformServices.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <cstdlib>

namespace kestrova {

/// Ends the run, which libFuzzer takes as a finding, unless `holds`.
inline void Insist(bool holds)
{
    if (!holds)
        std::abort();
}

/// Call at the top of LLVMFuzzerTestOneInput.
inline void StartApplicationOnce()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    static const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    // Left standing at exit, as are the rigs that use it: the globals of Qt that the fonts and the sockets of a
    // whole client need are gone by the time that the static objects are destroyed.
    [[maybe_unused]] static const auto* application = new QGuiApplication(argc, argv);
    static const Log::Sink quiet = Log::SetSink([](Log::Level, const QString&) {});
}

struct FuzzRig
{
    ~FuzzRig()
    {
        services.Clear();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Clears the services and adds the platform's again, on the same folder.
    void StartPlatform()
    {
        services.Clear();
        AddDesktopPlatform(services, {.dataFolder = folder.path()});
    }

    /// Runs frames, and waits for the work on other threads, until `task` is done; gives its value or throws.
    template <class T>
    T Await(Task<T> task)
    {
        for (int frame = 0; frame < 1'000 && !task.IsDone(); ++frame) {
            QCoreApplication::processEvents();
            while (OutsideWork::IsUnderWay(std::chrono::milliseconds(4'000))) {
                QThread::usleep(100);
                QCoreApplication::processEvents();
            }
            clock.Advance(FrameLoop::FramePeriod);
            loop.RunFrame();
        }
        return task.Result();
    }

    QTemporaryDir folder;
    SteppedClock clock{QDateTime(QDate(2026, 12, 23), QTime(9, 0), Qt::UTC)};
    FrameLoop loop{clock};
    AppLifecycle lifecycle;
    ServiceStack services;
};

} // namespace kestrova
