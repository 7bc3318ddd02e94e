#pragma once

#include "analytics/Json.h"
#include "core/Task.h"
#include "platform/BuildSettings.h"
#include "platform/analytics/EventTables.h"
#include "protocol/PanelTypes.h"

namespace kestrova {

/// The app's side of the engagement service: it starts the service, registers for push, uploads the user's profile
/// and notes what an opened push asks for. Its failures go to the log and no further.
class CleverTapManager : public Service<CleverTapManager>
{
public:
    /// The service is started in the next frame.
    explicit CleverTapManager(EngagementSettings settings);
    ~CleverTapManager() override;

    /// Retries a failed start after 2, 4 and 6 seconds.
    Task<> InitializeCleverTap();
    bool IsCleverTapInitialized() const { return _isInitialized; }

    /// Uploads the profile. It completes within ten seconds, also when it could not.
    Task<> SetUserDataToCleverTap();
    /// Unlike the service's outlet, it checks the properties first.
    void RecordEvent(const QString& eventName, const std::optional<ValueTable>& properties = {});
    /// Logs the entries of an in-app message.
    void HandleInAppNotification(const TextTable& notification) const;

    /// The panel that the last opened push asked for, or Default.
    PanelTypes DeepLinkSelectedType() const { return _deepLinkSelectedType; }
    void SetDeepLinkSelectedType(PanelTypes type) { _deepLinkSelectedType = type; }
    bool IsPushOpened() const { return _pushNotificationData != nullptr; }
    /// The data of the last opened push, or null.
    const Json* PushNotificationData() const { return _pushNotificationData.get(); }

private:
    void StartService();
    void RegisterCallbacks();
    void HandlePushRegistration();
    bool RegisterForPushOnce();
    void OnPushPermissionResponse(const QString& message);
    void CheckDeepLink(const QString& message);
    void SelectPanel(const QString& link);

    EngagementSettings _settings;
    bool _isInitialized = false;
    bool _isRegister = false;
    PanelTypes _deepLinkSelectedType = PanelTypes::Default;
    std::unique_ptr<Json> _pushNotificationData;
};

} // namespace kestrova
