/*
 * Connects the client to the desktop session. A later start looks for a local socket whose name
 * depends on the data folder, and hands its link over there instead of opening a second window.
 * The running client listens on that socket, brings its window forward and raises the link for the
 * game. Window state, signals and Qt's own quitting all end up in AppLifecycle, which needs the
 * client's services to exist before the shell does.
 */
#include "app/DesktopShell.h"

#include "core/AppLifecycle.h"
#include "core/FrameLoop.h"
#include "engine/scene/Stage.h"
#include "platform/AppLinks.h"
#include "session/GameManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLocalSocket>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

#include <malloc.h>

#include <csignal>

namespace kestrova {

namespace {

constexpr QSize PhoneSize(540, 1170);
constexpr int LinkTimeoutMs = 1000;
// In bytes. It bounds what one connection can make the client buffer.
constexpr qint64 LongestLink = 4096;

// Of this type because a signal handler may write to it at any moment.
volatile std::sig_atomic_t quitSignalled = 0;

// Both sides must compute the same path. The folder is made absolute first, so a relative and an
// absolute spelling meet at one socket, and hashing it keeps the name short and free of
// separators.
QString LinkSocketPath(const QString& dataFolder)
{
    const QByteArray folder = dataFolder.isEmpty() ? QByteArray() : QDir(dataFolder).absolutePath().toUtf8();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/kestrova-" +
           QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(12);
}

} // namespace

QSize DesktopShell::WindowSize()
{
    // On 1920 x 1080 the room is 1766 x 994, bounded to 540 x 994; the phone shape then fits by
    // its height, as 458 x 994. A large screen gives 540 x 1170 at most.
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.92;
    return PhoneSize.scaled(room.boundedTo(PhoneSize), Qt::KeepAspectRatio);
}

bool DesktopShell::PassToRunningClient(const QString& dataFolder, const QString& link)
{
    QLocalSocket socket;
    socket.connectToServer(LinkSocketPath(dataFolder));
    if (!socket.waitForConnected(LinkTimeoutMs))
        return false;
    // The newline ends the message, as ReceiveLink acts on whole lines only. An empty link is sent
    // too, and merely brings the window forward.
    socket.write(link.toUtf8() + '\n');
    // Blocks until the bytes are out, because this process ends next and runs no event loop that
    // would send them.
    return socket.waitForBytesWritten(LinkTimeoutMs);
}

DesktopShell::DesktopShell(const QString& dataFolder)
{
    // Queued, because exit() does nothing while no event loop runs; this way a quit during
    // start-up takes effect once it does.
    AppLifecycle::Instance()->Quitting.Subscribe(this, [] {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    });
    // Covers quits that begin in Qt, such as closing the last window. Quit() raises its event
    // once, so the two handlers do not chase each other.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { AppLifecycle::Instance()->Quit(); });
    QuitOnSignals();
    // The C library would otherwise keep what the ended session has freed, and the scene graph's renderer the buffers
    // of the batches it has retired: it keeps them for reuse, they only grow, and under software rendering they are
    // heap memory.
    GameManager::GameRestartAction.Subscribe(this, [] {
        Stage::Instance()->Window()->releaseResources();
        malloc_trim(0);
    });

    // Nobody answered there, so a socket that exists was left by a client that crashed.
    QLocalServer::removeServer(LinkSocketPath(dataFolder));
    _links.listen(LinkSocketPath(dataFolder));
    connect(&_links, &QLocalServer::newConnection, this, &DesktopShell::ReceiveLink);

    ShowWindow();
}

void DesktopShell::ShowWindow()
{
    QQuickWindow* window = Stage::Instance()->Window();
    // Connected before show(), so that the first activation is reported as well.
    connect(window, &QWindow::activeChanged, this,
            [window] { AppLifecycle::Instance()->SetFocused(window->isActive()); });
    connect(window, &QWindow::windowStateChanged, this,
            [](Qt::WindowState state) { AppLifecycle::Instance()->SetPaused(state == Qt::WindowMinimized); });
    window->setTitle("Kestrova");
    window->setIcon(QIcon(QPixmap(":/art/app-icon.svg")));
    window->setMinimumSize(PhoneSize / 2);
    window->show();
}

void DesktopShell::QuitOnSignals()
{
    // A handler may do very little, so it just sets the flag; the frame loop's event then quits in
    // ordinary code.
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { quitSignalled = 1; });
    FrameLoop::Instance()->Destroying.Subscribe(this, [] {
        if (quitSignalled)
            AppLifecycle::Instance()->Quit();
    });
}

void DesktopShell::ReceiveLink()
{
    QLocalSocket* socket = _links.nextPendingConnection();
    socket->setReadBufferSize(LongestLink);
    // Otherwise each later start would leave its socket with the server until the shell ends.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [socket] {
        // A link may arrive in pieces; the rest raises readyRead again.
        if (!socket->canReadLine())
            return;
        Stage::Instance()->Window()->requestActivate();
        if (const QString link = QString::fromUtf8(socket->readLine()).trimmed(); !link.isEmpty())
            AppLinks::Instance()->LinkReceived.Raise(link);
    });
}

} // namespace kestrova
