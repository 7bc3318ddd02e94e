#pragma once

#include "platform/desktop/FileKeyStore.h"

namespace kestrova {

/// Keeps the key in the desktop's key service, and falls back on the file in a run where that does not answer.
class KeychainKeyStore : public FileKeyStore
{
public:
    Task<QByteArrayList> Keys() override;

private:
    Task<QByteArray> KeyOfKeychain();
};

} // namespace kestrova
