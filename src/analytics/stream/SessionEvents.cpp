/*
 * Builds the JSON payloads of the session, sign-up and consent events. The session event takes the
 * longest path: it waits for the install's identity, then fetches the account and the public
 * address one after the other, and reads the local services once those waits are over. A failed
 * step throws, so a caller gets a whole payload or an error. The consent fields come from one
 * helper, which the session and consent events share.
 */
#include "analytics/stream/SessionEvents.h"

#include "analytics/AnalyticsContext.h"
#include "analytics/JsonObject.h"
#include "analytics/engagement/CleverTapManager.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Secrets.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/NotificationPermission.h"
#include "platform/analytics/EngagementService.h"
#include "platform/analytics/InstallAttribution.h"
#include "user/AccountInfoService.h"
#include "user/state/UserProfile.h"

#include <QJsonObject>

namespace kestrova {

namespace {

constexpr Seconds IdentityPatience = 2min;

// Any Error on the way, be it a failed request or an answer without a textual "ip", leaves here
// with the same prefix and its cause inside.
Task<QString> FetchPublicIp()
{
    try {
        const HttpResponse answer =
            co_await CalvrethHttpClient::Get(BuildSettings::Instance()->publicIpUrl + "?format=json");
        const QJsonValue ip = ParseJson(answer.body).object().value("ip");
        if (!ip.isString())
            throw Error("the answer holds no address");
        // It tells where the player is, so the logs mask it from now on.
        Secrets::Keep(ip.toString());
        co_return ip.toString();
    } catch (const Error& error) {
        throw Error("Error fetching IP address: {0}", error);
    }
}

// Empty text stands for an id that has not arrived yet; WaitForIdentity relies on that.
QString InstallationId()
{
    return AnalyticsContext::Instance()->InstallationId().value_or(QString());
}

// Must come before Attribution, which requires the conversion data. If `owner` dies first,
// WaitUntil ends with OperationCanceled and no event is built.
Task<> WaitForIdentity(const QObject* owner)
{
    const auto known = [] { return InstallAttribution::Instance()->ConversionData() && !InstallationId().isEmpty(); };
    // Counted in frame time, so a spell in which the application is suspended does not use up the
    // patience.
    const Seconds deadline = FrameLoop::Instance()->Time() + IdentityPatience;
    co_await WaitUntil(owner, [known, deadline] { return known() || FrameLoop::Instance()->Time() >= deadline; });
    // The wait ends on arrival and on the deadline alike, so only asking again tells which it was.
    if (!known())
        throw Error("The attribution data or the installation id did not arrive");
}

Json Attribution()
{
    const InstallAttribution& service = *InstallAttribution::Instance();
    const TextTable conversion = Require(service.ConversionData(), "The attribution data");
    // A key that the conversion data lacks becomes an empty optional instead of a lookup of a
    // missing entry.
    const auto entry = [&](const QString& key) {
        return conversion.Contains(key) ? OptionalText(conversion.Value(key)) : std::nullopt;
    };
    // Only the exact status "Non-organic" marks an install as not organic; any other text counts
    // as organic.
    return JsonObject({{"name", "appsflyer"},
                       {"id", service.InstallId()},
                       {"network_name", entry("media_source")},
                       {"campaign_name", entry("campaign")},
                       {"adset_name", entry("adset")},
                       {"is_organic", conversion.Value("af_status") != "Non-organic"}});
}

// The account must say whether phone and mail are verified. If either flag is absent the whole
// event fails, rather than reporting the player as not connected.
Json Identifications(const ReceiveSendDataSetAccountInfo& account, const OptionalText& partnerCardNumber)
{
    return JsonObject({
        {"partner_card_number", partnerCardNumber},
        {"is_connected_to_gsm", Require(account.VerifiedPhoneNumber, "VerifiedPhoneNumber")},
        {"is_connected_to_mail", Require(account.VerifiedEmail, "VerifiedEmail")},
        {"is_guest_login", false},
        {"firebase_installation_uuid", InstallationId()},
        {"clevertap_id", EngagementService::Instance()->InstallId()},
        {"store_login_id", AnalyticsContext::Instance()->StoreLoginId().value_or(QString())},
        {"attribution_id", Json::array({Attribution()})},
        {"mediation_id", Json::array({JsonObject({{"name", "ironsource"}, {"id", InstallationId()}})})},
    });
}

// Only the notification permission is looked up, at the time of the call; the other three fields
// are constants. ConsentAction has to agree with them.
Json Consents()
{
    return JsonObject({{"notifications_enabled", NotificationPermission::Instance()->IsGranted()},
                       {"is_gdpr_country", false},
                       {"gdpr", true},
                       {"att_status", "authorized"}});
}

// Takes the first word after the marker: "Android OS 13 / API-33" gives " 13 / API-33", trimmed
// and cut at the first space to "13". A description without the marker gives "unknown".
QString OsVersion()
{
    const QString description = Device::Instance()->Facts().operatingSystem;
    const QString marker = "Android OS";
    return description.contains(marker) ? description.section(marker, 1).trimmed().section(' ', 0, 0) : "unknown";
}

const char* RegisterType(RegistrationTypes registrationType)
{
    // There is no default label, so a compiler can warn when an enumerator is added without a name
    // here. A value outside the enumeration falls through to the throw.
    switch (registrationType) {
    case RegistrationTypes::Apple:
    case RegistrationTypes::Google:
        return "store";
    case RegistrationTypes::Facebook:
        return "facebook";
    case RegistrationTypes::Phone:
        return "gsm";
    case RegistrationTypes::EmailPassword:
        return "mail";
    case RegistrationTypes::PanelUser:
        return "panel_user";
    case RegistrationTypes::Guest:
        return "guest";
    }
    throw Error("registrationType is out of range: {0}", registrationType);
}

// The action matches what Consents puts in the same event: "authorized" for att_status, "accepted"
// for gdpr, and the current permission for notifications. An unknown type throws, so a new type
// needs a branch here.
const char* ConsentAction(const QString& consentType)
{
    using Types = KinesisEventsObject::ConsentTypes;
    if (consentType == Types::ATT_STATUS)
        return "authorized";
    if (consentType == Types::NOTIFICATION)
        return NotificationPermission::Instance()->IsGranted() ? "accepted" : "rejected";
    if (consentType == Types::GDPR)
        return "accepted";
    throw Error("[KinesisEventsObject] unknown consent type: {0}", consentType);
}

} // namespace

// The texts are taken by value because the coroutine uses them after its waits, when the caller's
// own may be gone.
Task<Json> BuildSessionEvent(const QObject* owner, OptionalText username, OptionalText partnerCardNumber)
{
    co_await WaitForIdentity(owner);
    const auto account = co_await AccountInfoService::Instance()->FetchAccountInfo();
    const QString ip = co_await FetchPublicIp();

    // Read after the last wait, so that the push state is that of the moment the event is built.
    const CleverTapManager& engagement = *CleverTapManager::Instance();
    const Json* push = engagement.PushNotificationData();
    // Without an opened push the notification id is empty text; a push that has no "id" gives JSON
    // null. The country is that of the system's locale, not one derived from the address.
    Json data = JsonObject({
        {"client_ip", ip},
        {"identifications", Identifications(account, partnerCardNumber)},
        {"is_notification_login", engagement.IsPushOpened()},
        {"notification_id", push ? push->value("id", Json()) : Json("")},
        {"country", QLocale::territoryToCode(QLocale::system().territory())},
        {"os_version", OsVersion()},
    });
    data.update(Consents());
    // Month first and in 24 hours: 5 March 2024, 14:07:09 becomes "03/05/2024 14:07:09".
    const QDateTime registered = UserProfile::Instance()->AccountDetails().RegistrationDate().ToQDateTime();
    data.update(JsonObject({{"username", username}, {"creation_time", registered.toString("MM/dd/yyyy HH:mm:ss")}}));
    co_return data;
}

// Needs the public address alone, so unlike the session event it does not wait for the attribution
// data.
Task<Json> BuildSignUpEvent(RegistrationTypes registrationType)
{
    const QString ip = co_await FetchPublicIp();
    co_return JsonObject({{"client_ip", ip},
                          {"reference_token", ""},
                          {"is_referred", false},
                          {"register_type", RegisterType(registrationType)}});
}

// Has nothing to wait for and so is no coroutine: an unknown consent type throws straight into the
// caller.
Json BuildConsentEvent(const QString& consentType, const OptionalText& screen)
{
    Json data = Consents();
    data.update(JsonObject({{"type", consentType}, {"screen", screen}, {"action", ConsentAction(consentType)}}));
    return data;
}

} // namespace kestrova
