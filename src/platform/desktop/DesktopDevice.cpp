#include "platform/desktop/DesktopDevice.h"

#include "platform/DataFolder.h"
#include "platform/desktop/LinuxSystem.h"

#include <QDir>
#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QThread>

namespace kestrova {

namespace {

/// The machine's own id is confidential, so only a keyed hash leaves it. Each data folder counts as a device.
QString InstallationIdentifier()
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        return "n/a";
    // The machine's id is the key and the folder's path the message. Of the 32 bytes of the hash
    // the first 16 are kept, which gives 32 hex digits.
    return QMessageAuthenticationCode::hash(DataFolder::Path().toUtf8(), machine, QCryptographicHash::Sha256)
        .first(16)
        .toHex();
}

QString ComputerModel()
{
    const QString model = LinuxSystem::ReadValue("/sys/class/dmi/id/sys_vendor") + ' ' +
                          LinuxSystem::ReadValue("/sys/class/dmi/id/product_name");
    // Where neither file can be read, only the joining space is left, and it trims to nothing.
    return model.trimmed().isEmpty() ? "PC" : model.trimmed();
}

int GraphicsMegabytes()
{
    // The file counts bytes: 8589934592 gives 8192. A card without this file gives 0.
    return int(LinuxSystem::ReadValue("/sys/class/drm/card0/device/mem_info_vram_total").toLongLong() / (1024 * 1024));
}

} // namespace

DeviceFacts DesktopDevice::Facts() const
{
    if (!_facts)
        _facts = {.uniqueIdentifier = InstallationIdentifier(),
                  .model = ComputerModel(),
                  .platformName = "Linux",
                  .operatingSystem = QSysInfo::prettyProductName(),
                  .processorCount = QThread::idealThreadCount(),
                  .processorMegahertz = LinuxSystem::ProcessorMegahertz(),
                  .memoryMegabytes = LinuxSystem::MemoryMegabytes("MemTotal"),
                  .graphicsMemoryMegabytes = GraphicsMegabytes()};
    return *_facts;
}

Battery DesktopDevice::BatteryState() const
{
    // Only the first battery found counts; a computer without one gets the default Battery.
    const QFileInfoList batteries = QDir("/sys/class/power_supply").entryInfoList({"BAT*"}, QDir::Dirs);
    if (batteries.isEmpty())
        return {};
    const QString status = LinuxSystem::ReadValue(batteries.first().filePath() + "/status");
    bool isReported = false;
    const float percent = LinuxSystem::ReadValue(batteries.first().filePath() + "/capacity").toFloat(&isReported);
    // A capacity of "57" gives a level of 0.57, and one that is not a number gives -1.
    return {.isCharging = status == "Charging", .isFull = status == "Full", .level = isReported ? percent / 100 : -1};
}

QLocale::Language DesktopDevice::SystemLanguage() const
{
    return QLocale(QLocale::system().uiLanguages().value(0)).language();
}

QLocale::Script DesktopDevice::SystemScript() const
{
    // QLocale fills in the likeliest script, so only a name with a script or a territory in it decides one.
    const QString name = QLocale::system().uiLanguages().value(0);
    // "zh-TW" gives the traditional Han script, whereas a bare "zh" gives AnyScript.
    return name.contains('-') || name.contains('_') ? QLocale(name).script() : QLocale::AnyScript;
}

} // namespace kestrova
