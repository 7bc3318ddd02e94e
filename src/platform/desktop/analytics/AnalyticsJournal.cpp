#include "platform/desktop/analytics/AnalyticsJournal.h"

#include "core/Build.h"
#include "core/FrameLoop.h"
#include "core/Guid.h"
#include "core/Log.h"
#include "core/Secrets.h"
#include "platform/DataFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace kestrova::AnalyticsJournal {

namespace {

constexpr qint64 MaxJournalBytes = 8 << 20;

Entry ValueEntry(const EventValue& value)
{
    return std::visit(
        []<class T>(const T& held) -> Entry {
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, QString>)
                return held.toStdString();
            else
                return held;
        },
        value);
}

template <class Table>
Entry TableEntry(const std::optional<Table>& table)
{
    if (!table)
        return nullptr;
    Entry object = Entry::object();
    for (const auto& [key, value] : *table)
        object[key.toStdString()] = ValueEntry(value);
    return object;
}

/// A full journal replaces the one set aside before it.
void SetAsideIfFull(const QString& path)
{
    if (QFile(path).size() < MaxJournalBytes)
        return;
    QFile::remove(path + ".old");
    QFile::rename(path, path + ".old");
}

} // namespace

bool Append(const char* service, const char* call, const Entry& details)
{
    if (!DevelopmentBuild)
        throw Error("The {0} service is unavailable.", service);

    Entry entry{{"time", FrameLoop::Instance()->UtcNow().toString(Qt::ISODateWithMs).toStdString()},
                {"service", service},
                {"call", call}};
    if (details.is_object())
        entry.update(details);
    // The journal is a log of what the services were given, so it masks as every log does.
    const QByteArray line = Secrets::Masked(QString::fromStdString(entry.dump())).toUtf8() + '\n';

    QFile journal(DataFolder::File("analytics.jsonl"));
    SetAsideIfFull(journal.fileName());
    // Appended to only as a regular file of the folder: not through a link, nor into a pipe that nobody reads.
    const int descriptor = open(QFile::encodeName(journal.fileName()).constData(),
                                O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat status;
    const bool isFile = descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // The journal stands in for an outside service, which a full disk does not stop: the call is lost, and said so.
    if (!isFile || !journal.open(descriptor, QIODevice::Append | QIODevice::Unbuffered, QFile::AutoCloseHandle) ||
        journal.write(line) != line.size()) {
        Log::Warning("Cannot write {0}: {1}", journal.fileName(),
                     isFile ? journal.errorString() : QString("not a regular file of the folder"));
        if (descriptor >= 0 && !journal.isOpen())
            close(descriptor);
        return false;
    }
    return true;
}

Entry ToJson(const std::optional<TextTable>& table)
{
    return TableEntry(table);
}

Entry ToJson(const std::optional<ValueTable>& table)
{
    return TableEntry(table);
}

QString InstallId(const char* service)
{
    return DevelopmentBuild ? Guid::FromName(DataFolder::File(service)).ToString() : QString();
}

} // namespace kestrova::AnalyticsJournal
