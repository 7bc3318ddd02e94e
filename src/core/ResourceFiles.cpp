#include "core/ResourceFiles.h"

#include <QResource>

namespace kestrova {

namespace {

/// Qt keeps a folder's listing for those who derive from its resource.
class ResourceFolder : public QResource
{
public:
    using QResource::children;
    using QResource::QResource;
};

void Collect(const QString& folder, const QString& ending, QStringList& files)
{
    for (const QString& child : ResourceFolder(folder).children()) {
        const QString path = folder + '/' + child;
        if (path.endsWith(ending))
            files.append(path);
        // A file without a dot, such as a module's qmldir, lists nothing.
        else if (!child.contains('.'))
            Collect(path, ending, files);
    }
}

} // namespace

QStringList ResourceFiles(const QString& folder, const QString& ending)
{
    QStringList files;
    Collect(folder, ending, files);
    return files;
}

} // namespace kestrova
