/*
 * Holds the account's preferences as one table in memory: getters read that table alone, and every
 * change made here alters it first and then sends the whole of it. The set is asked for after each
 * initial data that came without error, and a readable answer replaces the table as a whole;
 * nothing is merged.
 */
#include "foundation/storage/RemotePrefs.h"

#include "core/Log.h"
#include "net/ServerManager.h"

namespace kestrova {

RemotePrefs::RemotePrefs()
{
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::RemotePrefs>(this, &RemotePrefs::OnRemotePrefsReceived);
    // Sending no value asks for the stored set; UpdateServer() sends a text under the same opcode
    // to store one.
    server.RegisterFrameHandler(Opcodes::GetInitialData, this, HandlerForm::Plain, [&server](const AnswerFrame& frame) {
        if (!frame.hasError)
            server.Send<Opcodes::RemotePrefs>(std::nullopt);
    });
}

QString RemotePrefs::GetString(const QString& key, const QString& fallback) const
{
    return TryGet(key).value_or(fallback);
}

int RemotePrefs::GetInt(const QString& key, int fallback) const
{
    bool isInteger = false;
    // An absent key reads as an empty text, which toInt() rejects just like "12.5", so both end in
    // the fallback.
    const int stored = GetString(key).toInt(&isInteger);
    return isInteger ? stored : fallback;
}

float RemotePrefs::GetFloat(const QString& key, float fallback) const
{
    bool isFloat = false;
    const float stored = GetString(key).toFloat(&isFloat);
    return isFloat ? stored : fallback;
}

bool RemotePrefs::GetBool(const QString& key, bool fallback) const
{
    const QString word = GetString(key).trimmed().toLower();
    // "1" or an absent key gives the fallback, while " FALSE " is false even if the fallback is
    // true.
    return word == "true" || (word != "false" && fallback);
}

void RemotePrefs::Delete(const QString& key)
{
    _cache.Remove(key);
    UpdateServer();
}

void RemotePrefs::DeleteAll()
{
    _cache = {};
    UpdateServer();
}

void RemotePrefs::UpdateServer() const
{
    // Forced, or the second of two quick changes would never reach the server.
    ServerManager::Instance()->Send<Opcodes::RemotePrefs>(QString::fromUtf8(_cache.ToJson()), {.force = true});
}

void RemotePrefs::OnRemotePrefsReceived(const OptionalText& json, ErrorByte error)
{
    // After an error, an empty answer or unreadable text the previous table stays.
    if (error)
        Log::Error("Error on fetching remote prefs: {0}", error);
    else if (!json || json->isEmpty())
        Log::Warning("Remote Pref is empty");
    else if (json->trimmed() == "null")
        _cache = {};
    else if (const std::optional<PrefTable> table = PrefTable::FromJson(json->toUtf8()))
        _cache = *table;
    else
        Log::Error("Data is not deserialized: it is no JSON record of keys and values");
}

} // namespace kestrova
