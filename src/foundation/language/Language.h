#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "protocol/Enumerations.h"

#include <QHash>

namespace kestrova {

/// The interface language and its texts, gathered from every strings.json. The culture and all labels follow it.
class Language : public Service<Language>
{
public:
    struct Option
    {
        AvailableLanguages language;
        QString text;
    };

    /// Starts with the stored language or, without one, with the one that suits the device's.
    Language();

    /// Turkish or English.
    static AvailableLanguages CurrentLanguages();
    static bool IsTurkish() { return CurrentLanguages() == AvailableLanguages::Turkish; }
    /// Switches to `language`, remembers it and raises LanguageChanged, even if it was the current one.
    void SetLangTextsWithFile(AvailableLanguages language);

    /// The text of `key`. A missing key is logged and stands for itself.
    static QString GetValue(const QString& key);

    /// The text of `key` with its "{0}", "{1}" ... filled in.
    template <class First, class... Rest>
    static QString GetValue(const QString& key, const First& first, const Rest&... rest)
    {
        return Format(GetValue(key), first, rest...);
    }

    /// The text of `key` with `count` as its "{0}". A count of one takes the text of `key` + "_ONE" where the language
    /// has one: "1 pt" beside "2 pts".
    static QString GetCount(const QString& key, qint64 count);
    /// `key`, or `key` + "_ONE" for a count of one where the language has that text.
    static QString CountedKey(const QString& key, qint64 count);
    /// The same choice of text by `count`, with `args` filled in.
    template <class... Args>
    static QString GetCounted(const QString& key, qint64 count, const Args&... args)
    {
        return GetValue(CountedKey(key, count), args...);
    }

    /// The text whose key is the name of `code`.
    template <NamedEnum Code, class... Args>
    static QString GetValue(Code code, const Args&... args)
    {
        return GetValue(EnumName(code), args...);
    }

    static bool HasKey(const QString& key);
    /// The languages on offer, named in the current one.
    static QList<Option> GetLanguages();

    /// The new texts are in place when it is raised.
    static inline Event<AvailableLanguages> LanguageChanged;

private:
    AvailableLanguages _current = AvailableLanguages::Turkish;
    QHash<QString, QString> _langTexts;
};

} // namespace kestrova
