#include "app/Client.h"
#include "app/CommandLine.h"
#include "app/DesktopShell.h"
#include "app/QtMessages.h"
#include "core/FrameLoop.h"
#include "core/OutsideWork.h"
#include "core/Secrets.h"

#include <QGuiApplication>
#include <QThreadPool>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

using namespace kestrova;

namespace {

// What the client prints on failing may carry what it came to know, as every log may.
int Finish(const EarlyExit& exit)
{
    std::fprintf(exit.code == 0 ? stdout : stderr, "%s\n", qUtf8Printable(Secrets::Masked(exit.message)));
    return exit.code;
}

bool HasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

int RunClient(const PlatformOptions& options)
{
    const SystemClock clock;
    FrameLoop loop(clock);
    Client client(options, DesktopShell::WindowSize());
    client.Start();
    // The window comes up with the curtain alone; the loop's first frame then builds the scene behind it.
    const DesktopShell shell(options.dataFolder);
    loop.Start();
    return QGuiApplication::exec();
}

int Play(const PlatformOptions& options, int argc, char** argv)
{
    // The frame loop drives the animations, which the threaded render loop would take over.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Large art gets textures of its own, so the shared one need not be as large as the window.
    qputenv("QSG_ATLAS_WIDTH", "1024");
    qputenv("QSG_ATLAS_HEIGHT", "1024");
    qputenv("QSG_ATLAS_SIZE_LIMIT", "256");
    // The web view, which is loaded on demand, needs this before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Its sandbox refuses to start for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    LeaveOutQtNoise();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Kestrova");
    QGuiApplication::setDesktopFileName("kestrova");
    if (DesktopShell::PassToRunningClient(options.dataFolder, options.launchLink))
        return Finish({0, "Kestrova is already running."});

    const int status = RunClient(options);
    // The client has saved what it keeps, and what it wrote last ends on the shared pool. A picture still decoding is
    // not waited for, and then neither is the application's teardown, which the decode may still be using.
    QThreadPool::globalInstance()->waitForDone();
    if (StopCostlyWork()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // The secrets and personal data that the client comes to know, masked in all that it writes out until it ends.
    const Secrets::Store secrets;
    try {
        QStringList arguments;
        for (int index = 0; index < argc; ++index)
            arguments.append(QString::fromUtf8(argv[index]));
        const auto parsed = ParseCommandLine(arguments);
        if (const auto* exit = std::get_if<EarlyExit>(&parsed))
            return Finish(*exit);
        if (!HasDisplay())
            return Finish({1, "kestrova: There is no display to open the window on."});
        return Play(std::get<PlatformOptions>(parsed), argc, argv);
    } catch (const std::exception& error) {
        return Finish({1, Format("kestrova: {0}", error)});
    }
}
