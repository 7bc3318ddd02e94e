/*
 * Sends one Inhibit call over the session bus, from a pool thread, at the first KeepAwake.
 */
#include "platform/desktop/DesktopScreenAwake.h"

#include "platform/desktop/LinuxSystem.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QThreadPool>

namespace kestrova {

void DesktopScreenAwake::KeepAwake()
{
    // The flag is set even where there is no bus, so the question is not looked into again.
    if (std::exchange(_hasAsked, true) || !LinuxSystem::HasSessionBus())
        return;
    // Connecting to the bus blocks.
    QThreadPool::globalInstance()->start([] {
        const QString saver = "org.freedesktop.ScreenSaver";
        QDBusMessage inhibit = QDBusMessage::createMethodCall(saver, "/org/freedesktop/ScreenSaver", saver, "Inhibit");
        inhibit << QString("Kestrova") << QString("Playing");
        // This does not wait for an answer.
        QDBusConnection::sessionBus().send(inhibit);
    });
}

} // namespace kestrova
