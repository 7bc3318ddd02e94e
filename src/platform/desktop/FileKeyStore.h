#pragma once

#include "platform/KeyStore.h"

namespace kestrova {

/// Keeps the key in a file of the data folder that only its owner may read. It answers at once.
class FileKeyStore : public KeyStore
{
public:
    Task<QByteArrayList> Keys() override;

protected:
    static QByteArray NewKey();
    /// The key in the file, if there is a whole one.
    static QByteArrayList StoredKeys();
};

} // namespace kestrova
