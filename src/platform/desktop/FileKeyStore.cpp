#include "platform/desktop/FileKeyStore.h"

#include "core/Error.h"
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
        if (Files::IsThere(KeyFilePath()))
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
    if (!Files::IsThere(KeyFilePath()))
        return {};
    try {
        const QByteArray key = Files::ReadStored(KeyFilePath(), KeySize);
        return key.size() == KeySize ? QByteArrayList{key} : QByteArrayList();
    } catch (const Error&) {
        // A link, a pipe or a longer file holds no key of ours.
        return {};
    }
}

} // namespace kestrova
