#pragma once

#include "core/Service.h"

namespace kestrova {

/// The private folder in which the client keeps everything that outlasts a run.
class DataFolder : public Service<DataFolder>
{
public:
    /// An empty `path` stands for the usual place in the user's home. The folder is created if it is missing.
    explicit DataFolder(const QString& path);

    /// Absolute, without a closing slash.
    static QString Path() { return Instance()->_path; }
    static QString File(const QString& name) { return Path() + '/' + name; }
    /// A folder for files that are needed only for a moment, such as a picture to share. It is created if missing.
    static QString TemporaryCache();

private:
    QString _path;
};

} // namespace kestrova
