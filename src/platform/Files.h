#pragma once

#include <QByteArray>
#include <QString>

/// Whole files, read and written on any thread. A failure is an Error that carries the system's reason.
namespace kestrova::Files {

QByteArray Read(const QString& path);

/// Writes a temporary file that only its owner may read and renames it over `path`, so that an interrupted write
/// leaves the earlier content whole. Creates the folder if need be.
void Replace(const QString& path, const QByteArray& content);

/// Copies a file that could not be used beside it, as `path.damaged` (or `.damaged.2` and on, so that no earlier copy
/// is lost) unless a copy holds the same already, and logs where. Answers the copy's path, or nothing with a logged
/// error when it could not be made.
QString KeepAside(const QString& path, const QString& reason);

/// Removes the temporary files that Replace() left for `path` when it was killed mid-write. Answers how many.
int RemoveLeftoverTemporaries(const QString& path);

} // namespace kestrova::Files
