#pragma once

#include "core/EnumNames.h"
#include "core/Service.h"
#include "core/Task.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "foundation/storage/PrefTable.h"
#include "foundation/storage/PrefText.h"

namespace kestrova {

/// The device's settings, tokens and small markers: texts by key, mirrored in one file that every change rewrites.
/// Credentials and where the player connects from reach that file sealed with the key store's key, never in the clear.
class LocalPrefs : public Service<LocalPrefs>
{
public:
    /// A key that is absent, or whose text is not of the kind asked for, gives `fallback`.
    static QString GetString(const QString& key, const QString& fallback = {});
    static int GetInt(const QString& key, int fallback = 0);
    static float GetFloat(const QString& key, float fallback = 0);
    static bool GetBool(const QString& key, bool fallback = false);
    /// Whether the key is stored.
    static bool TryGet(const QString& key);

    /// Stores a text, a flag, a number, an enumerator (by name) or a JSON object or array (as its member "value").
    /// False when the file could not be written (the failure is logged): the value then lasts only this run.
    template <class T>
    static bool Set(const QString& key, const T& value)
    {
        return SetText(key, PrefText(value, "value"));
    }

    static void Delete(const QString& key);
    static void DeleteAll();
    /// The file as it is on disk; an Error if there is none yet.
    static QString GetAllJson();

    /// Await this before the first read of a token: a desktop's key service takes a moment to answer, and until then
    /// sealed values read as absent. It never fails.
    static Task<> WhenUnlocked();

    /// See PlayerPrefConstants::AddDeleteOnUserChanged.
    QStringList deleteOnUserChanged;

private:
    static LocalPrefs& Loaded();
    static bool SetText(const QString& key, const QString& text);

    void Load();
    void AdoptEarlierStore();
    bool Save();
    bool HoldsUnsealed() const;
    Task<> Unlock();
    Task<> FetchKeys();

    PrefTable _table;
    bool _isLoaded = false;
    /// The earlier generation's file goes only once what it held has been read.
    bool _isEarlierStoreAdopted = false;
    std::optional<Task<>> _unlocking;
    QByteArrayList _keys;
};

} // namespace kestrova
