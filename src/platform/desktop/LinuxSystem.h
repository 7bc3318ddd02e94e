#pragma once

#include <QString>

/// What Linux tells about itself through /proc, /sys and the environment.
namespace kestrova::LinuxSystem {

/// The trimmed content of a small file; empty if there is none.
QString ReadValue(const QString& path);
/// A figure of /proc/meminfo, such as "MemTotal"; 0 if there is none.
int MemoryMegabytes(const QString& name);
int ProcessorMegahertz();
/// Whether this is a desktop session with a message bus. Connecting where there is none would try to start one.
bool HasSessionBus();

} // namespace kestrova::LinuxSystem
