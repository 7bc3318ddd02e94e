#pragma once

#include "core/Service.h"
#include "foundation/storage/PrefTable.h"
#include "foundation/storage/PrefText.h"
#include "protocol/Catalogue.h"

namespace kestrova {

/// The account's preferences, which the server keeps: fetched after each initial data, sent whole after each change.
class RemotePrefs : public Service<RemotePrefs>
{
public:
    RemotePrefs();

    /// A key that is absent, or whose text is not of the kind asked for, gives `fallback`.
    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;
    bool GetBool(const QString& key, bool fallback = false) const;
    std::optional<QString> TryGet(const QString& key) const { return _cache.Find(key); }
    bool HasKey(const QString& key) const { return TryGet(key).has_value(); }

    template <class T>
    void Set(const QString& key, const T& value)
    {
        _cache.Set(key, PrefText(value, "Value"));
        UpdateServer();
    }

    void Delete(const QString& key);
    void DeleteAll();
    void UpdateServer() const;
    /// Forgets the set at the end of a session. The server's copy stays.
    void Dispose() { _cache = {}; }

private:
    void OnRemotePrefsReceived(const OptionalText& json, ErrorByte error);

    PrefTable _cache;
};

} // namespace kestrova
