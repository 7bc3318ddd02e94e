#pragma once

#include "core/Event.h"

#include <QString>

#include <functional>

namespace kestrova {

/// Where the controls get the text of a key. The language service plugs its lookup in and raises `Changed`.
class Texts
{
public:
    using Lookup = std::function<QString(const QString& key)>;

    /// Uses `lookup` for as long as `owner` lives.
    static void SetLookup(const QObject* owner, Lookup lookup)
    {
        _owner = owner;
        _lookup = std::move(lookup);
        Changed.Raise();
    }

    /// The text of `key`; the key itself while there is no lookup.
    static QString Get(const QString& key) { return _owner && !key.isEmpty() ? _lookup(key) : key; }

    /// Every text may have changed.
    static inline Event<> Changed;

private:
    static inline QPointer<const QObject> _owner;
    static inline Lookup _lookup;
};

} // namespace kestrova
