#include "support/base/CoreRig.h"

#include "core/OutsideWork.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

namespace kestrova {

namespace {

/// How long the clock stands still for one request or job on another thread before taking it as unanswered.
constexpr auto OutsideWorkPatience = 4s;

void DeliverQtEvents()
{
    // Twice, so that bytes cross a loopback socket and their answer comes back.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

QString PlainText(QString text)
{
    static const QRegularExpression unicode(R"(\\+u([0-9A-Fa-f]{4}))");
    static const QRegularExpression escaped(R"(\\+(["/]))");
    QString read;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator found = unicode.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch escape = found.next();
        read += QStringView(text).sliced(last, escape.capturedStart() - last);
        read += QChar(escape.captured(1).toUShort(nullptr, 16));
        last = escape.capturedEnd();
    }
    text = read + text.sliced(last);
    text.replace(escaped, "\\1");
    text = QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
    text = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    text.replace(QChar(0x131), 'i');
    text.remove(QRegularExpression(R"([\s\x{0300}-\x{036F}])"));
    return text;
}

void PrepareTestEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    // The rig serves a window's requests to draw by the stepped clock. The platform's own timer for a request would
    // deliver it once more in real time, when it happens to expire, so it is set beyond any test's length.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "86400000");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "Europe/Istanbul");
}

CoreRig::CoreRig() : clock(QDateTime(QDate(2026, 12, 23), QTime(9, 0), Qt::UTC)), loop(clock)
{
    const bool echo = qEnvironmentVariableIsSet("KESTROVA_LOG");
    _earlierSink = Log::SetSink([this, echo](Log::Level, const QString& line) {
        log.append(line);
        if (echo)
            std::fprintf(stderr, "%8.3f %s\n", clock.Elapsed().count(), qUtf8Printable(line));
    });
}

CoreRig::~CoreRig()
{
    services.Clear();
    // A job on another thread may still be writing into the folder.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Log::SetSink(std::move(_earlierSink));
    if (HasFailure())
        for (const QString& line : log.last(std::min<qsizetype>(log.size(), 20)))
            std::fprintf(stderr, "  log: %s\n", qUtf8Printable(line.left(200)));
}

void CoreRig::Step(Seconds span)
{
    DeliverQtEvents();
    while (OutsideWork::IsUnderWay(OutsideWorkPatience)) {
        QThread::usleep(200);
        DeliverQtEvents();
    }
    clock.Advance(span);
    loop.RunFrame();
}

void CoreRig::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Step();
}

void CoreRig::Advance(Seconds span)
{
    const Seconds end = clock.Elapsed() + span;
    while (clock.Elapsed() + 1us < end)
        Step(std::min(FrameLoop::FramePeriod, end - clock.Elapsed()));
}

bool CoreRig::RunUntil(const std::function<bool()>& condition, Seconds limit)
{
    const Seconds end = clock.Elapsed() + limit;
    while (!condition()) {
        if (clock.Elapsed() >= end)
            return false;
        Step();
    }
    return true;
}

int CoreRig::Logged(const QString& text) const
{
    return int(log.filter(text).size());
}

QStringList CoreRig::FilesHolding(const QString& value) const
{
    QStringList holding;
    for (QDirIterator file(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        QFile read(file.next());
        const QString content = read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
        if (content.contains(value) || PlainText(content).contains(PlainText(value)))
            holding << file.fileName();
    }
    return holding;
}

} // namespace kestrova
