#include "foundation/storage/LocalPrefs.h"

#include "core/Log.h"
#include "foundation/storage/Sealing.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"

#include <QFile>
#include <QScopeGuard>
#include <QSettings>

namespace kestrova {

namespace {

/// The credentials, and where the player connects from: none of them reaches the file in the clear.
constexpr std::array SealedKeys{PlayerPrefConstants::TOKEN, PlayerPrefConstants::SR_CUSTOM_TOKEN_PREF,
                                PlayerPrefConstants::IP_CACHE, PlayerPrefConstants::CITY_CACHE};
constexpr std::array EarlierStoreKeys{PlayerPrefConstants::TOKEN, PlayerPrefConstants::FCM_PREF,
                                      PlayerPrefConstants::PLAYER_PREFS_PERMISSION};

QString PreferenceFile()
{
    return DataFolder::File("mycustomprefs.json");
}

/// Where an earlier generation of the app kept its preferences.
QString EarlierStoreFile()
{
    return DataFolder::File("prefs.ini");
}

/// Far more than any player's preferences take; a larger file is taken for damaged.
constexpr qint64 LargestPreferences = 4 * 1024 * 1024;

/// The earlier preferences as they are read: a copy of the file's bytes, so that what QSettings opens is a regular
/// file of the client's own.
QString EarlierStoreCopy()
{
    return EarlierStoreFile() + ".reading";
}

bool IsSealedKey(const QString& key)
{
    return std::find(SealedKeys.begin(), SealedKeys.end(), key) != SealedKeys.end();
}

bool NeedsSealing(const std::optional<QString>& value)
{
    return value && !value->isEmpty() && !Sealing::IsSealed(*value);
}

/// A value of a sealed key waits in memory for as long as there is no key to seal it with.
PrefTable WithSecretsSealed(PrefTable table, const QByteArrayList& keys)
{
    for (const char* key : SealedKeys) {
        const auto value = table.Find(key);
        if (NeedsSealing(value) && keys.isEmpty())
            table.Remove(key);
        else if (NeedsSealing(value))
            table.Set(key, Sealing::Seal(*value, keys.first()));
    }
    return table;
}

} // namespace

QString LocalPrefs::GetString(const QString& key, const QString& fallback)
{
    LocalPrefs& prefs = Loaded();
    const auto text = prefs._table.Find(key);
    if (!text || !IsSealedKey(key) || !Sealing::IsSealed(*text))
        return text.value_or(fallback);
    prefs.Unlock();
    return Sealing::Open(*text, prefs._keys).value_or(fallback);
}

int LocalPrefs::GetInt(const QString& key, int fallback)
{
    bool isNumber = false;
    const int value = GetString(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

float LocalPrefs::GetFloat(const QString& key, float fallback)
{
    bool isNumber = false;
    const float value = GetString(key).toFloat(&isNumber);
    return isNumber ? value : fallback;
}

bool LocalPrefs::GetBool(const QString& key, bool fallback)
{
    const QString text = GetString(key);
    const QString word = text.trimmed().toLower();
    if (text == "1" || word == "true")
        return true;
    if (text == "0" || word == "false")
        return false;
    return fallback;
}

bool LocalPrefs::TryGet(const QString& key)
{
    return Loaded()._table.Find(key).has_value();
}

void LocalPrefs::Delete(const QString& key)
{
    if (LocalPrefs& prefs = Loaded(); prefs._table.Remove(key))
        prefs.Save();
}

void LocalPrefs::DeleteAll()
{
    LocalPrefs& prefs = Loaded();
    prefs._table = {};
    prefs.Save();
}

QString LocalPrefs::GetAllJson()
{
    return QString::fromUtf8(Files::ReadStored(PreferenceFile(), LargestPreferences));
}

Task<> LocalPrefs::WhenUnlocked()
{
    LocalPrefs& prefs = Loaded();
    // Whoever has nothing to unlock is not asked for a keychain's password.
    return std::ranges::any_of(SealedKeys, &TryGet) ? prefs.Unlock() : Completed();
}

LocalPrefs& LocalPrefs::Loaded()
{
    LocalPrefs& prefs = Require(Instance(), "LocalPrefs");
    if (!std::exchange(prefs._isLoaded, true))
        prefs.Load();
    return prefs;
}

bool LocalPrefs::SetText(const QString& key, const QString& text)
{
    LocalPrefs& prefs = Loaded();
    prefs._table.Set(key, text);
    return prefs.Save();
}

void LocalPrefs::Load()
{
    Files::RemoveLeftoverTemporaries(PreferenceFile());
    if (Files::IsThere(PreferenceFile())) {
        // What cannot be read is kept aside before the next save writes over it.
        std::optional<PrefTable> stored;
        try {
            stored = PrefTable::FromJson(Files::ReadStored(PreferenceFile(), LargestPreferences));
        } catch (const Error& error) {
            Log::Error("LocalPrefs: {0}", error);
        }
        if (stored)
            _table = *std::move(stored);
        else
            Files::KeepAside(PreferenceFile(), "could not be read as preferences");
    }
    QFile::remove(EarlierStoreCopy());
    if (Files::IsThere(EarlierStoreFile()))
        AdoptEarlierStore();
    // What an earlier version left in the clear is sealed as soon as there is a key, not at some later change.
    if (HoldsUnsealed())
        Unlock();
}

void LocalPrefs::AdoptEarlierStore()
{
    try {
        Files::Replace(EarlierStoreCopy(), Files::ReadStored(EarlierStoreFile(), LargestPreferences));
    } catch (const Error& error) {
        Log::Error("LocalPrefs: {0}", error);
    }
    const auto removeCopy = qScopeGuard([] { QFile::remove(EarlierStoreCopy()); });
    const QSettings earlier(EarlierStoreCopy(), QSettings::IniFormat);
    if (!QFile::exists(EarlierStoreCopy()) || earlier.status() != QSettings::NoError) {
        // It may hold the only token: it stays where it is.
        Files::KeepAside(EarlierStoreFile(), "could not be read as the earlier preferences");
        return;
    }
    for (const char* key : EarlierStoreKeys)
        if (earlier.contains(key) && _table.Find(key).value_or(QString()).isEmpty())
            _table.Set(key, earlier.value(key).toString());
    _isEarlierStoreAdopted = true;
}

bool LocalPrefs::Save()
{
    if (HoldsUnsealed())
        Unlock();
    try {
        Files::Replace(PreferenceFile(), WithSecretsSealed(_table, _keys).ToJson());
        // Left in place, the earlier store would keep a token in the clear and bring it back after a sign-out.
        if (_isEarlierStoreAdopted && (!_keys.isEmpty() || !HoldsUnsealed()))
            QFile::remove(EarlierStoreFile());
        return true;
    } catch (const Error& error) {
        Log::Warning("LocalPrefs: Failed to save data - {0}", error);
        return false;
    }
}

bool LocalPrefs::HoldsUnsealed() const
{
    return std::ranges::any_of(SealedKeys, [this](const char* key) { return NeedsSealing(_table.Find(key)); });
}

Task<> LocalPrefs::Unlock()
{
    if (!_unlocking) {
        // A key store may answer within the call, and the save that follows comes back here.
        _unlocking = Completed();
        _unlocking = FetchKeys();
    }
    return *_unlocking;
}

Task<> LocalPrefs::FetchKeys()
{
    try {
        _keys = co_await KeyStore::Instance()->Keys();
        if (HoldsUnsealed())
            Save();
    } catch (const Error& error) {
        Log::Warning("LocalPrefs: No key, so nothing sealed is stored - {0}", error);
    }
}

} // namespace kestrova
