#pragma once

#include <QByteArray>
#include <QString>

/// Whole files, read and written on any thread. A failure is an Error that carries the system's reason.
namespace kestrova::Files {

QByteArray Read(const QString& path);

/// Writes a temporary file that only its owner may read and renames it over `path`, so that an interrupted write
/// leaves the earlier content whole. Creates the folder if need be.
void Replace(const QString& path, const QByteArray& content);

} // namespace kestrova::Files
