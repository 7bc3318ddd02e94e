/*
 * Copies the shared file into the user's folder under a name made of the subject, the local time
 * and the file's own suffix, and reports the outcome through done before Share returns.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include "core/FrameLoop.h"
#include "core/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrova {

void DesktopShareSheet::Share(const ShareRequest& request, std::function<void(const ShareOutcome&)> done)
{
    const QString name = Format("{0} {1}.{2}", request.subject.isEmpty() ? "Shared" : request.subject,
                                FrameLoop::Instance()->UtcNow().toLocalTime().toString("yyyy-MM-dd HH.mm.ss"),
                                QFileInfo(request.file).suffix());
    const QString saved = QDir(_folder).filePath(name);
    // QFile::copy refuses to overwrite, so a file of the same subject and second has to go first.
    QFile::remove(saved);
    if (!QDir().mkpath(_folder) || !QFile::copy(request.file, saved)) {
        Log::Warning("The shared file could not be saved in {0}", _folder);
        return done({.result = ShareResult::NotShared});
    }
    done({.result = ShareResult::Shared, .target = "Files", .savedTo = saved});
}

} // namespace kestrova
