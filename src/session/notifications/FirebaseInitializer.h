#pragma once

#include "platform/PushMessaging.h"
#include "protocol/PanelTypes.h"

namespace kestrova {

/// The app's side of push messaging: it starts the family of services, keeps the device's token for the sign-in
/// request, and notes what a message asks for.
class FirebaseInitializer : public Service<FirebaseInitializer>
{
public:
    static constexpr auto PANEL_LINK = "panel_link";
    static constexpr auto EXTERNAL_LINK = "external_link";

    FirebaseInitializer();

    bool IsReady() const { return _isReady; }
    /// Whether the start is over, well or badly.
    bool HasStartEnded() const { return _start.IsDone(); }
    const std::optional<QString>& InstallationId() const { return _installationId; }

    /// The panel that the last message asked for, or Default. Home opens it at its next game start.
    PanelTypes DeepLinkSelectedType() const { return _deepLinkSelectedType; }
    void SetDeepLinkSelectedType(PanelTypes type) { _deepLinkSelectedType = type; }

    /// Fetches and stores the token. If there is none to be had, it gives the last one known.
    Task<QString> GetFCMToken();
    Task<QString> GetToken() { return GetFCMToken(); }

    /// Logs an app-analytics event, with one parameter of the same name if there is a value. It never fails.
    static void OnNewDesignEvent(const QString& key, const std::optional<QString>& value = {});
    static void OnNewDesignEvent(const QString& key, int value) { OnNewDesignEvent(key, QString::number(value)); }

private:
    Task<> Start();
    Task<> FetchInstallationId();
    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const std::optional<PushMessage>& message);
    void ReadPanelLink(const QString& link);

    PushMessaging& _messaging = *PushMessaging::Instance();
    bool _isReady = false;
    QString _token;
    std::optional<QString> _installationId;
    PanelTypes _deepLinkSelectedType = PanelTypes::Default;
    Task<> _start = Completed();
};

} // namespace kestrova
