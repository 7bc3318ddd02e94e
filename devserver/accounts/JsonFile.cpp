/*
 * Keeps one JSON document on disk and remembers the bytes last read or written, so that an
 * unchanged document costs no write. An empty path, which stands for no folder, turns reading and
 * writing into no-ops. A failed read throws because going on would lose data, while a failed write
 * only warns and leaves the server running. QSaveFile replaces the target only at commit, so an
 * interrupted write keeps the old file.
 */
#include "devserver/accounts/JsonFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kestrova::devserver {

JsonFile::JsonFile(const QString& dataDir, const QString& name)
{
    if (dataDir.isEmpty())
        return;
    if (!QDir().mkpath(dataDir))
        throw std::runtime_error("cannot create the folder " + dataDir.toStdString());
    _path = QDir(dataDir).filePath(name);
}

std::optional<nlohmann::json> JsonFile::Read()
{
    if (_path.isEmpty() || !QFile::exists(_path))
        return std::nullopt;
    try {
        QFile file(_path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        // The raw bytes are kept for the comparison in Write.
        _saved = file.readAll();
        return nlohmann::json::parse(_saved.toStdString());
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot read " + _path.toStdString() + ": " + error.what());
    }
}

void JsonFile::Write(const nlohmann::json& document)
{
    if (_path.isEmpty())
        return;
    const QByteArray content = QByteArray::fromStdString(document.dump());
    // The comparison is byte for byte, so a file that was laid out differently by hand is
    // rewritten even when its data is the same.
    if (content == _saved)
        return;

    QSaveFile file(_path);
    // The remembered bytes change only after a successful commit, so after a failure the next call
    // tries again.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        _saved = content;
    else
        qWarning("[DevServer] Cannot write %s: %s", qPrintable(_path), qPrintable(file.errorString()));
}

std::optional<QString> JsonFile::WriteBeside(const QString& stem, const nlohmann::json& document) const
{
    if (_path.isEmpty())
        return std::nullopt;
    const QFileInfo info(_path);
    QString path;
    // The path starts empty, so the body runs at least once, and the loop ends at the first name
    // not yet taken. The first copy has no number and the second ends in "-2".
    for (int copy = 1; path.isEmpty() || QFile::exists(path); ++copy) {
        const QString suffix = copy == 1 ? QString() : QString("-%1").arg(copy);
        path = info.dir().filePath(QString("%1.%2%3.json").arg(info.completeBaseName(), stem, suffix));
    }
    const QByteArray content = QByteArray::fromStdString(document.dump(2));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return path;
    qWarning("[DevServer] Cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return std::nullopt;
}

} // namespace kestrova::devserver
