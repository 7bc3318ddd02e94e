/*
 * Gathers the fields common to all records from the user, the build and the device, and checks
 * them against their own schema. Get builds them afresh at each call, because the event's uuid and
 * time must belong to one record. KinesisEvents merges the result into the record before the
 * event's schema is applied.
 */
#include "analytics/stream/GlobalDataProvider.h"

#include "analytics/AnalyticsContext.h"
#include "analytics/JsonObject.h"
#include "foundation/time/TimerCheck.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "user/UserManager.h"

namespace kestrova {

GlobalDataProvider::GlobalDataProvider(QString appName, JsonSchema schema)
    : _appName(std::move(appName)), _schema(std::move(schema))
{}

Json GlobalDataProvider::Get() const
{
    const UserManager& user = *UserManager::Instance();
    const BuildSettings& build = *BuildSettings::Instance();
    const qint64 now = TimerCheck::ServerTimeOrDevice();
    Json fields = JsonObject({
        {"user_id", user.UserId()},
        {"session_id", user.SessionId()},
        {"event_uuid", Guid::NewGuid()},
        {"app_name", _appName},
        {"app_id", build.appId},
        {"market_name", "google_play"},
        {"event_ts", ToText(now)},
        {"global_schema_version", 1},
        {"is_admin", DevelopmentBuild},
        {"os_name", "android"},
        {"device_language",
         DeviceLanguageCode(Device::Instance()->SystemLanguage(), Device::Instance()->SystemScript())},
        {"idfa_gps_adid", AnalyticsContext::Instance()->AdvertiserId().value_or(QString())},
        {"idfv", ""},
        {"app_version", build.version},
        {"build_number", build.versionCode},
        {"server_region", "unknown"},
        {"session_time", static_cast<qint64>(user.SessionTime().count())},
        {"ab_test_obj", nullptr},
    });
    // Checked here, a fault in the common fields is told apart from one in the event's own. The
    // throw costs the event being sent.
    if (!_schema.Violations(fields).isEmpty())
        throw Error("Global data does not match schema!");
    return fields;
}

QString GlobalDataProvider::DeviceLanguageCode(QLocale::Language language, QLocale::Script script)
{
    // Qt's codes for the two written forms are "nb" and "nn", which the list below lacks, so
    // without this step both would become "en".
    if (language == QLocale::NorwegianBokmal || language == QLocale::NorwegianNynorsk)
        return "no";
    // The script decides before the list is asked: Chinese with an unspecified script gives "en".
    if (language == QLocale::Chinese)
        return script == QLocale::SimplifiedHanScript || script == QLocale::TraditionalHanScript ? "zh" : "en";
    static const QStringList known =
        QString("ar bg cs da de el es fi fr he hu id it ja ko nl pl pt ru sk sv th tr").split(' ');
    // Portuguese gives "pt", which is listed; Ukrainian gives "uk", which is not, and becomes
    // "en".
    const QString code = QLocale::languageToCode(language);
    return known.contains(code) ? code : "en";
}

} // namespace kestrova
