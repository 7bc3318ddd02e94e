#include "platform/desktop/FileKeyStore.h"

#include "platform/DataFolder.h"
#include "platform/Files.h"

#include <QFile>
#include <QRandomGenerator>

#include <array>

namespace kestrova {

namespace {

QString KeyFilePath()
{
    return DataFolder::File("preferences.key");
}

} // namespace

Task<QByteArrayList> FileKeyStore::Keys()
{
    if (StoredKeys().isEmpty()) {
        Files::RemoveLeftoverTemporaries(KeyFilePath());
        // Whatever was sealed with a damaged key can then never be opened: its bytes are kept for a look.
        if (QFile::exists(KeyFilePath()))
            Files::KeepAside(KeyFilePath(), "holds no whole key");
        Files::Replace(KeyFilePath(), NewKey());
    }
    co_return StoredKeys();
}

QByteArray FileKeyStore::NewKey()
{
    std::array<quint32, KeySize / sizeof(quint32)> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return {reinterpret_cast<const char*>(words.data()), KeySize};
}

QByteArrayList FileKeyStore::StoredKeys()
{
    const QByteArray key = QFile::exists(KeyFilePath()) ? Files::Read(KeyFilePath()) : QByteArray();
    return key.size() == KeySize ? QByteArrayList{key} : QByteArrayList();
}

} // namespace kestrova
