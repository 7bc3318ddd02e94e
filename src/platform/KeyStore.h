#pragma once

#include "core/Service.h"
#include "core/Task.h"

#include <QByteArrayList>

namespace kestrova {

/// Holds the secret key that protects stored credentials.
class KeyStore : public Service<KeyStore>
{
public:
    static constexpr qsizetype KeySize = 32;

    /// The key to protect with, made at the first call ever, followed by any that an earlier run may have used.
    /// Fails if no key can be kept.
    virtual Task<QByteArrayList> Keys() = 0;
};

} // namespace kestrova
