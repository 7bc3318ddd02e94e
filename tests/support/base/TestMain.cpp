#include "support/base/CoreRig.h"

#include <QGuiApplication>
#include <QThreadPool>

// Read by the sanitizers' runtime, so that a test program behaves the same however it is started.
extern "C" const char* __asan_default_options()
{
    return "detect_stack_use_after_return=0:malloc_context_size=16";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

void FailOnQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg || type == QtDebugMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    else if (type != QtInfoMsg)
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    // The rig serves a window's requests to draw by the stepped clock. The platform's own timer for a request would
    // deliver it once more in real time, when it happens to expire, so it is set beyond any test's length.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "86400000");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "Europe/Istanbul");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(FailOnQtWarning);
    const int result = RUN_ALL_TESTS();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(nullptr);
    return result;
}
