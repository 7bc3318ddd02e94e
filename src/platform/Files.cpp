#include "platform/Files.h"

#include "core/Error.h"
#include "core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace kestrova::Files {

QByteArray Read(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error("{0}: {1}", path, file.errorString());
    return content;
}

void Replace(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows here rather than being lost in a flush at commit.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (file.write(content) == content.size() && file.commit())
            return;
    }
    throw Error("{0}: {1}", path, file.errorString());
}

QString KeepAside(const QString& path, const QString& reason)
{
    // A file that stays damaged from one start to the next is kept once.
    const auto contentOf = [](const QString& file) -> std::optional<QByteArray> {
        try {
            return Read(file);
        } catch (const Error&) {
            return std::nullopt;
        }
    };
    const std::optional<QByteArray> content = contentOf(path);
    QString copy = path + ".damaged";
    for (int n = 2; QFile::exists(copy); ++n) {
        if (content && contentOf(copy) == content) {
            Log::Error("{0} {1}; it is kept as {2} already.", path, reason, copy);
            return copy;
        }
        copy = Format("{0}.damaged.{1}", path, n);
    }
    if (!QFile::copy(path, copy)) {
        Log::Error("{0} {1}, and could not be kept aside.", path, reason);
        return {};
    }
    Log::Error("{0} {1}; it is kept as {2}.", path, reason, copy);
    return copy;
}

int RemoveLeftoverTemporaries(const QString& path)
{
    const QFileInfo target(path);
    // The temporary's name is the file's own followed by a dot and six random letters or digits.
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(target.fileName()) + R"(\.[A-Za-z0-9]{6})"));
    int removed = 0;
    for (const QFileInfo& entry : QDir(target.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(entry.fileName()).hasMatch() && QFile::remove(entry.filePath())) {
            Log::Warning("{0}: a write interrupted earlier left this behind; removed.", entry.filePath());
            ++removed;
        }
    }
    return removed;
}

} // namespace kestrova::Files
