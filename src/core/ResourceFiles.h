#pragma once

#include <QStringList>

namespace kestrova {

/// The compiled-in resource files below `folder` (":/..."), at any depth, whose paths end with `ending`.
/// Each lookup of a resource searches every library's resource tree, so the walk asks for each folder's listing only,
/// and takes a name with a dot for a file and one without for a folder, as the build names them.
QStringList ResourceFiles(const QString& folder, const QString& ending);

} // namespace kestrova
