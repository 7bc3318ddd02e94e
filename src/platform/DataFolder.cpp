#include "platform/DataFolder.h"

#include "core/Build.h"

#include <QDir>
#include <QStandardPaths>

namespace kestrova {

namespace {

QString UsualDataFolder()
{
    // A token of the development server means nothing to the real one, so the two kinds of build keep apart.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           (DevelopmentBuild ? "/kestrova-development" : "/kestrova");
}

} // namespace

DataFolder::DataFolder(const QString& path) : _path(QDir(path.isEmpty() ? UsualDataFolder() : path).absolutePath())
{
    if (!QFile::exists(_path) && QDir().mkpath(_path))
        QFile::setPermissions(_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString DataFolder::TemporaryCache()
{
    const QString folder = File("temporary");
    // A link in its place is taken away rather than followed, so that what is written there stays in the data folder.
    if (const QFileInfo entry(folder); entry.isSymLink() || (entry.exists() && !entry.isDir()))
        QFile::remove(folder);
    QDir().mkpath(folder);
    return folder;
}

} // namespace kestrova
