#include "analytics/engagement/CleverTapManager.h"

#include "analytics/JsonObject.h"
#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "foundation/device/DeviceHelper.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/NotificationPermission.h"
#include "platform/UrlOpener.h"
#include "platform/analytics/EngagementService.h"
#include "user/AccountInfoService.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

constexpr int MAX_INIT_RETRIES = 3;
constexpr int MaxPropertyLength = 512;
constexpr Seconds AccountPatience = 10s;

EngagementService& Engagement()
{
    return *EngagementService::Instance();
}

/// Runs `step`; a failure is logged after `failure`. Answers whether it succeeded.
template <class Step>
bool Attempt(const char* failure, Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error("[CleverTap] {0}: {1}", failure, error);
        return false;
    }
}

void EnableFeature(EngagementFeature feature, const char* done)
{
    Engagement().Enable(feature);
    Log::Info("[CleverTap] {0}", done);
}

void CreateNotificationChannel()
{
    Attempt("Failed to create notification channel", [] {
        Engagement().CreateNotificationChannel({.id = "default_channel",
                                                .name = "Default Channel",
                                                .description = "Default notifications channel for app",
                                                .importance = 3,
                                                .showsBadge = true});
        Log::Info("[CleverTap] Notification channel created");
    });
}

void OpenExternalLink(const QString& url)
{
    if (url.isEmpty()) {
        Log::Error("[CleverTap] External URL is null or empty");
        return;
    }
    Log::Info("[CleverTap] Opening external URL: {0}", url);
    if (!UrlOpener::Instance()->Open(url))
        Log::Error("[CleverTap] Error opening external URL: the system did not take it");
}

TextTable Profile(const ReceiveSendDataSetAccountInfo& account)
{
    return {{"Identity", UserIdentity::Instance()->UserId().ToString()},
            {"Name", UserProfile::Instance()->AccountDetails().Username()},
            {"UserID", UserIdentity::Instance()->UserId().ToString()},
            {"DeviceID", DeviceHelper::GetDeviceId()},
            {"AutomaticImported", "True"},
            {"LastUpdated", FrameLoop::Instance()->UtcNow().toString("yyyy-MM-dd HH:mm:ss")},
            {"HasCar", ToText(account.hasACar)},
            {"ViRivoIntegrated", ToText(UserProfile::Instance()->AccountDetails().HasPartnerCard())}};
}

bool IsValidProperty(const ValueTable::Entry& property)
{
    const auto& [key, value] = property;
    if (std::holds_alternative<std::monostate>(value)) {
        Log::Error("[CleverTap] Null value found for property: {0}", key);
        return false;
    }
    if (const auto* text = std::get_if<QString>(&value); text && text->size() > MaxPropertyLength) {
        Log::Error("[CleverTap] Property value too long for key: {0}", key);
        return false;
    }
    return true;
}

} // namespace

CleverTapManager::CleverTapManager(EngagementSettings settings) : _settings(std::move(settings))
{
    FrameLoop::Instance()->Post(this, [this] { InitializeCleverTap(); });
    AppLifecycle::Instance()->PauseChanged.Subscribe(this, [this](bool paused) {
        if (!paused && _isInitialized)
            HandlePushRegistration();
    });
}

CleverTapManager::~CleverTapManager() = default;

Task<> CleverTapManager::InitializeCleverTap()
{
    for (int retries = 0;;) {
        Log::Info("[CleverTap] Initializing SDK");
        if (_settings.accountId.isEmpty() || _settings.accountToken.isEmpty()) {
            Log::Error("[CleverTap] Account ID or Token is missing!");
            co_return;
        }
        if (Attempt("Initialization failed", [this] { StartService(); }))
            co_return;
        if (retries == MAX_INIT_RETRIES) {
            Log::Error("[CleverTap] Max initialization retries reached");
            co_return;
        }
        Log::Info("[CleverTap] Retrying initialization (Attempt {0})", ++retries);
        co_await Delay(retries * 2s);
    }
}

void CleverTapManager::StartService()
{
    Log::Info("[CleverTap] Debug Level set to {0}", _settings.debugLevel);
    RegisterCallbacks();

    Log::Info("[CleverTap] Initializing");
    Engagement().Launch({_settings.accountId, _settings.accountToken, _settings.debugLevel});
    if (_settings.enablePersonalization)
        EnableFeature(EngagementFeature::Personalization, "Personalization enabled");
    if (_settings.enableLocationTracking)
        EnableFeature(EngagementFeature::NetworkReporting, "Location tracking enabled");
    EnableFeature(EngagementFeature::Inbox, "Inbox initialized");
    CreateNotificationChannel();
    HandlePushRegistration();

    _isInitialized = true;
    Log::Info("[CleverTap] Initialization completed successfully");
}

void CleverTapManager::RegisterCallbacks()
{
    // A retry comes here again, and must not have each push handled twice.
    Engagement().PushPermissionResponded.Unsubscribe(this);
    Engagement().PushOpened.Unsubscribe(this);
    Engagement().PushPermissionResponded.Subscribe(this, &CleverTapManager::OnPushPermissionResponse);
    Engagement().PushOpened.Subscribe(this, &CleverTapManager::CheckDeepLink);
    Log::Info("[CleverTap] Callbacks registered successfully");
}

void CleverTapManager::HandlePushRegistration()
{
    Attempt("Failed to handle push registration", [this] {
        if (RegisterForPushOnce())
            Log::Info("[CleverTap] Push notifications registered");
        Engagement().ResetBadgeCount();
    });
}

bool CleverTapManager::RegisterForPushOnce()
{
    if (_isRegister || !NotificationPermission::Instance()->IsGranted())
        return false;
    Engagement().RegisterForPush();
    _isRegister = true;
    return true;
}

void CleverTapManager::OnPushPermissionResponse(const QString& message)
{
    Log::Info("[CleverTap] Push permission response: {0}", message.isEmpty() ? "NULL" : message);
    Attempt("Error in push permission callback", [&] {
        if (!message.isEmpty())
            LocalPrefs::Set(PlayerPrefConstants::PUSH_NOTIFICATION, 1);
        if (RegisterForPushOnce())
            Log::Info("[CleverTap] Push registration completed");
    });
}

void CleverTapManager::CheckDeepLink(const QString& message)
{
    Log::Info("[CleverTap] Push Notification Opened: {0}", message);
    if (message.isEmpty()) {
        Log::Error("[CleverTap] Push notification message is null or empty");
        return;
    }

    const Json data = Json::parse(message.toStdString(), nullptr, false);
    if (!data.is_object()) {
        Log::Error("[CleverTap] Error processing push notification: the data is not a JSON object");
        _pushNotificationData.reset();
        return;
    }
    _pushNotificationData = std::make_unique<Json>(data);
    Log::Info("[CleverTap] Parsed notification data: {0}", TextOf(data));
    for (const auto& [key, value] : data.items())
        Log::Info("[CleverTap] Key: {0}, Value: {1}", key, TextOf(value));

    if (data.contains("panel_link"))
        SelectPanel(TextOf(data["panel_link"]));
    else if (data.contains("external_link"))
        OpenExternalLink(data["external_link"].is_null() ? QString() : TextOf(data["external_link"]));
    else
        Log::Warning("[CleverTap] No deep link found in notification payload");
}

void CleverTapManager::SelectPanel(const QString& link)
{
    Log::Info("[CleverTap] Processing Deep Link: {0}", link);
    bool isNumber = false;
    const int number = link.toInt(&isNumber);
    _deepLinkSelectedType = isNumber ? static_cast<PanelTypes>(number) : PanelTypes::Default;
    if (isNumber)
        Log::Info("[CleverTap] Panel to Open: {0}", _deepLinkSelectedType);
    else
        Log::Error("[CleverTap] Failed to parse deep link code from URL: {0}", link);
}

Task<> CleverTapManager::SetUserDataToCleverTap()
{
    if (!_isInitialized) {
        Log::Error("[CleverTap] Cannot set user data - CleverTap not initialized");
        co_return;
    }
    try {
        const auto account = co_await WithTimeout(AccountInfoService::Instance()->FetchAccountInfo(), AccountPatience);
        Engagement().LogInUser(Profile(account));
        Log::Info("[CleverTap] User Data Set with userId: {0}", UserIdentity::Instance()->UserId());
    } catch (const std::exception& error) {
        Log::Error("[CleverTap] Failed to set user data: {0}", error);
    }
}

void CleverTapManager::RecordEvent(const QString& eventName, const std::optional<ValueTable>& properties)
{
    if (!_isInitialized) {
        Log::Error("[CleverTap] Cannot record event - CleverTap not initialized");
    } else if (!Engagement().IsReachable()) {
        Log::Warning("[CleverTap] No network connection available");
    } else if (properties && !std::all_of(properties->begin(), properties->end(), IsValidProperty)) {
        Log::Error("[CleverTap] Invalid event properties");
    } else if (Attempt("Failed to record event", [&] { Engagement().RecordEvent(eventName, properties); })) {
        Log::Info("[CleverTap] Recorded event: {0}{1}", eventName, properties ? " with properties" : "");
    }
}

void CleverTapManager::HandleInAppNotification(const TextTable& notification) const
{
    if (!_isInitialized) {
        Log::Warning("[CleverTap] Cannot handle in-app notification - CleverTap not initialized");
    } else if (!notification.empty()) {
        Log::Info("[CleverTap] Processing in-app notification");
        for (const auto& [key, value] : notification)
            Log::Info("[CleverTap] In-app notification - Key: {0}, Value: {1}", key, value);
    }
}

} // namespace kestrova
