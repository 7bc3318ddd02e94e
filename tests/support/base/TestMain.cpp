/*
 * Runs the tests inside an offscreen Qt application and turns Qt's warnings into test failures.
 */
#include "support/base/CoreRig.h"
#include "support/base/SanitizerOptions.h"

#include <QGuiApplication>
#include <QThreadPool>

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
    // Qt reads these variables while the application is constructed, so they must be set before
    // it.
    kestrova::PrepareTestEnvironment();
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(FailOnQtWarning);
    const int result = RUN_ALL_TESTS();
    // Late jobs and deferred deletions finish while the message handler is still installed and the
    // application still exists.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(nullptr);
    return result;
}
