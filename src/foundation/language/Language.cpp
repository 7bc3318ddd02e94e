/*
 * Reads the string tables under :/strings into one map from key to text for a single locale and
 * answers lookups from it. The constructor picks the language and loads it through
 * SetLangTextsWithFile, which replaces the map and the culture, and the stored preference where it
 * differs, before it raises its events. The static getters read that map through Instance(), and
 * Texts resolves its keys through GetValue.
 */
#include "foundation/language/Language.h"

#include "core/Culture.h"
#include "core/Log.h"
#include "core/ResourceFiles.h"
#include "engine/controls/Texts.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/Device.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kestrova {

namespace {

AvailableLanguages GetAvailableLangOrDefault(QLocale::Language system)
{
    // A German device starts in Turkish, and one in neither of these languages starts in English.
    return system == QLocale::Turkish || system == QLocale::German ? AvailableLanguages::Turkish
                                                                   : AvailableLanguages::English;
}

QHash<QString, QString> LoadTexts(QLatin1String locale)
{
    QHash<QString, QString> texts;
    for (const QString& path : ResourceFiles(":/strings", ".json")) {
        QFile file(path);
        const QJsonDocument table = QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : QByteArray());
        // A file that cannot be opened is parsed as empty bytes, so it is logged here too and adds
        // no entries.
        if (!table.isObject())
            Log::Error("[Language] {0} is no string table", file.fileName());
        const QJsonObject entries = table.object();
        // Entries without a string for this locale are skipped, and a key found in two files keeps
        // the text read last.
        for (auto entry = entries.begin(); entry != entries.end(); ++entry)
            if (const QJsonValue text = entry.value().toObject().value(locale); text.isString())
                texts.insert(entry.key(), text.toString());
    }
    if (texts.isEmpty())
        Log::Error("No Strings table found!");
    return texts;
}

} // namespace

Language::Language()
{
    const auto stored = EnumFromName<AvailableLanguages>(LocalPrefs::GetString(PlayerPrefConstants::CURRENT_LANGUAGE));
    SetLangTextsWithFile(stored.value_or(GetAvailableLangOrDefault(Device::Instance()->SystemLanguage())));
    Texts::SetLookup(this, [](const QString& key) { return GetValue(key); });
}

AvailableLanguages Language::CurrentLanguages()
{
    return Instance() ? Instance()->_current : AvailableLanguages::Turkish;
}

void Language::SetLangTextsWithFile(AvailableLanguages language)
{
    // Germany is folded into Turkish, so _current holds one of two values and a stored Germany is
    // overwritten below.
    const bool turkish = language == AvailableLanguages::Turkish || language == AvailableLanguages::Germany;
    _current = turkish ? AvailableLanguages::Turkish : AvailableLanguages::English;
    _langTexts = LoadTexts(QLatin1String(turkish ? "tr" : "en"));
    Culture::Set(turkish ? "tr-TR" : "en-US");

    // Each write replaces the file, which an ordinary start need not wait for.
    if (LocalPrefs::GetString(PlayerPrefConstants::CURRENT_LANGUAGE) != EnumName(_current))
        LocalPrefs::Set(PlayerPrefConstants::CURRENT_LANGUAGE, _current);
    // Raised once the map and the culture are replaced, so that listeners who look texts up get
    // the new language.
    Texts::Changed.Raise();
    LanguageChanged.Raise(_current);
}

QString Language::GetValue(const QString& key)
{
    if (HasKey(key))
        return Instance()->_langTexts.value(key);
    Log::Error("Key not exists!! Key : {0}", key);
    return key;
}

QString Language::GetCount(const QString& key, qint64 count)
{
    return GetValue(CountedKey(key, count), count);
}

QString Language::CountedKey(const QString& key, qint64 count)
{
    const QString one = key + "_ONE";
    // Where PTS_ONE has a text, counts of 1 and -1 turn PTS into PTS_ONE, while 0 and 2 keep PTS.
    return std::abs(count) == 1 && HasKey(one) ? one : key;
}

bool Language::HasKey(const QString& key)
{
    return Instance() && Instance()->_langTexts.contains(key);
}

QList<Language::Option> Language::GetLanguages()
{
    return {{AvailableLanguages::Turkish, GetValue("TXT_LANG_TURKISH")},
            {AvailableLanguages::English, GetValue("TXT_LANG_ENGLISH")}};
}

} // namespace kestrova
