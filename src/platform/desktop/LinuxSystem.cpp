/*
 * Reads small system files as text and picks single figures out of them. A file or figure that is
 * not there becomes an empty string or 0, so callers need no error handling.
 */
#include "platform/desktop/LinuxSystem.h"

#include <QFile>
#include <QGuiApplication>

namespace kestrova::LinuxSystem {

namespace {

/// The number on the first line of the form "name: 123 unit".
double ReadFigure(const QString& path, const QString& name)
{
    // "MemTotal:   16303412 kB" gives 16303412, which MemoryMegabytes turns into 15921.
    for (const QString& line : ReadValue(path).split('\n'))
        if (line.section(':', 0, 0).trimmed() == name)
            return line.section(':', 1).trimmed().section(' ', 0, 0).toDouble();
    return 0;
}

} // namespace

QString ReadValue(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

int MemoryMegabytes(const QString& name)
{
    return int(ReadFigure("/proc/meminfo", name) / 1024);
}

int ProcessorMegahertz()
{
    const int kilohertz = ReadValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").toInt();
    // The first file counts kilohertz, so 3600000 gives 3600; without it the current speed in
    // /proc/cpuinfo serves.
    return kilohertz > 0 ? kilohertz / 1000 : int(ReadFigure("/proc/cpuinfo", "cpu MHz"));
}

bool HasSessionBus()
{
    // An offscreen run counts as having no bus, even if it inherits the address.
    return QGuiApplication::platformName() != "offscreen" && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace kestrova::LinuxSystem
