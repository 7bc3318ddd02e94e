#pragma once

#include "analytics/schemas/JsonSchema.h"

#include <QLocale>

namespace kestrova {

/// The fields that every data-stream record has: who sent it, when, and from which app and device.
class GlobalDataProvider
{
public:
    GlobalDataProvider(QString appName, JsonSchema schema);

    /// Throws when the fields break their schema.
    Json Get() const;

    /// The code that the stream knows for `language`; "en" when it knows none. Chinese counts only in a Han script.
    static QString DeviceLanguageCode(QLocale::Language language, QLocale::Script script);

private:
    QString _appName;
    JsonSchema _schema;
};

} // namespace kestrova
