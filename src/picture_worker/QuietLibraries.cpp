#include "picture_worker/QuietLibraries.h"

#include "foundation/pictures/decoding/WorkerWire.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <cstdint>

#include <fcntl.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROVA_WORKER_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif
#endif

namespace kestrova::QuietLibraries {
namespace {

int reports = -1;

void SayNothing(QtMsgType, const QMessageLogContext&, const QString&) {}

/// Every category, Qt's own and those of its plug-ins made later, says nothing: the rules of the environment are not
/// read, as this filter stands in place of the one that applies them.
void AllOff(QLoggingCategory* category)
{
    for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
        category->setEnabled(type, false);
}

} // namespace

void Quiet()
{
#ifdef KESTROVA_WORKER_SANITIZED
    // None where the worker was started without an error output.
    reports = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (reports >= 0)
        __sanitizer_set_report_fd(reinterpret_cast<void*>(std::intptr_t(reports)));
#endif
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0 || dup2(null, STDERR_FILENO) != STDERR_FILENO)
        _exit(int(WorkerWire::Exit::SetUpFailed));
    if (null != STDERR_FILENO)
        close(null);
    // Qt's own filter, which this one stands in for, would read the rules of the first two; the next two have Qt abort
    // at a warning or a critical message even where no category passes it, and drawings give warnings (a face of no
    // size, a gradient that takes its stops from none), whose pictures would be taken for costly ones; under the
    // last, the font library writes what it does to the standard output, which is the pipe of the pixels.
    for (const char* name :
         {"QT_LOGGING_RULES", "QT_LOGGING_CONF", "QT_FATAL_WARNINGS", "QT_FATAL_CRITICALS", "FC_DEBUG"})
        qunsetenv(name);
    QLoggingCategory::installFilter(AllOff);
    qInstallMessageHandler(SayNothing);
}

int SanitizerReports()
{
    return reports;
}

} // namespace kestrova::QuietLibraries
