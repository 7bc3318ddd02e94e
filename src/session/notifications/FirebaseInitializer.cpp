/*
 * Subscribes to push events, checks the messaging service's dependencies, then requests the
 * installation id and turns reporting on. Tokens come by two routes, the TokenReceived event and
 * GetFCMToken(), and both write the same field and the same preference. A message with a panel
 * link leaves its choice in a field until it is read, while an external link is opened at once.
 */
#include "session/notifications/FirebaseInitializer.h"

#include "analytics/AnalyticsContext.h"
#include "core/Async.h"
#include "core/Log.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/UrlOpener.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/analytics/InstallAttribution.h"

namespace kestrova {

FirebaseInitializer::FirebaseInitializer()
{
    // Both handlers are in place before Start() runs, so a token or message that arrives during
    // the dependency check still finds its listener.
    _messaging.TokenReceived.Subscribe(this, &FirebaseInitializer::OnTokenReceived);
    _messaging.MessageReceived.Subscribe(this, &FirebaseInitializer::OnMessageReceived);
    AnalyticsContext::Instance()->InstallationId.Provide(this, [this] { return _installationId; });
    _start = AsVoid(Succeeds(Start()));
}

Task<> FirebaseInitializer::Start()
{
    const DependencyStatus status = co_await _messaging.CheckAndFixDependencies();
    // A start that stops here leaves IsReady() false although HasStartEnded() turns true; the two
    // together tell a failed start from a running one.
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {0}", status);
        co_return;
    }
    // Not awaited, so IsReady() can be true while InstallationId() is still empty.
    FetchInstallationId();
    _messaging.SetReporting({.uncaughtErrorsAreFatal = false, .collectsAnalytics = true});
    _isReady = true;
}

Task<> FirebaseInitializer::FetchInstallationId()
{
    _installationId = co_await _messaging.FetchInstallationId();
}

Task<QString> FirebaseInitializer::GetFCMToken()
{
    const QString token = co_await _messaging.FetchToken();
    // An empty result overwrites neither the field nor the preference; the caller then gets
    // whatever _token already holds.
    if (token.isEmpty()) {
        Log::Info("Fetching FCM token failed.");
    } else {
        _token = token;
        LocalPrefs::Set(PlayerPrefConstants::FCM_PREF, token);
        Log::Info("The push token was fetched.");
    }
    co_return _token;
}

void FirebaseInitializer::OnNewDesignEvent(const QString& key, const std::optional<QString>& value)
{
    // Key "level" with value "3" gives the table {level: 3}; without a value there is no table at
    // all, rather than an empty one.
    const auto parameters = value ? std::optional(TextTable{{key, *value}}) : std::nullopt;
    Guarded([&] { AppAnalytics::Instance()->LogEvent(key, parameters); });
}

void FirebaseInitializer::OnTokenReceived(const QString& token)
{
    Log::Info("A push token has arrived.");
    _token = token;
    if (token.isEmpty())
        return;
    LocalPrefs::Set(PlayerPrefConstants::FCM_PREF, token);
    InstallAttribution::Instance()->SetUninstallToken(token);
}

void FirebaseInitializer::OnMessageReceived(const std::optional<PushMessage>& message)
{
    Log::Info("Message From Firebase : {0}", message ? message->ToString() : QString());
    if (!message) {
        Log::Error("Received a null message.");
    } else if (!message->data) {
        Log::Error("Notification received, but no data found.");
    } else if (const auto& data = *message->data; data.contains(PANEL_LINK)) {
        // The panel link is tested first, so a message that carries both links selects a panel and
        // opens nothing.
        ReadPanelLink(data[PANEL_LINK]);
        Log::Info("Deep Link from Notification: {0}", data[PANEL_LINK]);
    } else if (data.contains(EXTERNAL_LINK)) {
        if (UrlOpener::Instance()->Open(data[EXTERNAL_LINK]))
            Log::Info("External Link from Notification: {0}", data[EXTERNAL_LINK]);
        else
            Log::Error("Error processing notification: its link could not be opened.");
    }
}

void FirebaseInitializer::ReadPanelLink(const QString& link)
{
    // Tells a genuine "0" from a text that could not be parsed, since both give 0.
    bool isNumber = false;
    // A text that is no number reads as 0, which is Default.
    _deepLinkSelectedType = static_cast<PanelTypes>(link.toInt(&isNumber));
    if (isNumber)
        Log::Info("Panel to Open :  {0}", _deepLinkSelectedType);
    else
        Log::Error("Failed to parse deep link code from URL: {0}", link);
}

} // namespace kestrova
