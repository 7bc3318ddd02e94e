/*
 * Connects to the server and decides, once the store's version is known or 10 s have passed,
 * whether the player may go on. An attempt runs from ConnectToServerWithData through
 * OnServerCreated, which starts the fallback timer and registers the handlers, to CheckVersion,
 * which opens the gate or demands an update. A failure before the first connect leads to the
 * dialog, whose retry starts the next attempt.
 */
#include "session/boot/ServerStarter.h"

#include "core/Async.h"
#include "core/Log.h"
#include "net/ServerManager.h"
#include "platform/BuildSettings.h"
#include "platform/UrlOpener.h"
#include "protocol/records/SystemRecords.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"

#include <QRegularExpression>

namespace kestrova {

namespace {

std::optional<std::vector<int>> ParseVersion(const QString& text)
{
    // Two to four components pass, so "2" and "1.2.3.4.5" are refused. Nine digits at most keep
    // each component within an int.
    static const QRegularExpression pattern(R"(\A[0-9]{1,9}(\.[0-9]{1,9}){1,3}\z)");
    if (!pattern.match(text.trimmed()).hasMatch())
        return std::nullopt;
    std::vector<int> components;
    for (const QString& component : text.split('.'))
        components.push_back(component.toInt());
    return components;
}

} // namespace

ServerStarter::ServerStarter()
{
    ServerManager::Connected.Subscribe(this, [this] { _hasConnected = true; });
    ServerManager::ErrorAction.Subscribe(this, &ServerStarter::OnFailure);
    ServerManager::ConnectFailed.Subscribe(this, &ServerStarter::OnFailure);
    _dialog.Retry.Subscribe(this, &ServerStarter::ConnectToServerWithData);
    // Connecting comes last, so that a failure finds the subscriptions above in place.
    ConnectToServerWithData();
}

std::optional<bool> ServerStarter::IsNewer(const QString& store, const QString& own)
{
    const auto storeVersion = ParseVersion(store);
    const auto ownVersion = ParseVersion(own);
    // Vectors compare number by number, so "1.10" is newer than "1.9", which a comparison of texts
    // would deny. If one is the beginning of the other, the longer is newer: "2.0.1" beats "2.0",
    // and so does "2.0.0".
    return storeVersion && ownVersion ? std::optional(*storeVersion > *ownVersion) : std::nullopt;
}

Task<> ServerStarter::ConnectToServerWithData()
{
    // A host name that cannot be looked up fails this step too.
    if (!co_await Succeeds(ServerManager::Instance()->ConnectToServer()))
        co_return OnFailure();
    // The handlers must be registered before ConnectAsync, or an early version answer could find
    // none.
    OnServerCreated();
    ServerManager::Instance()->ConnectAsync();
    FirebaseRemoteConfigService::Instance()->InitAsync();
}

void ServerStarter::OnServerCreated()
{
    FallBackAfterSilence(_fallback.Renew());

    _attempt = std::make_unique<QObject>();
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::ServerError>(_attempt.get(), [](std::uint8_t, ErrorByte error) {
        if (error)
            ServerManager::Instance()->Disconnect();
    });
    server.RegisterHandler<Opcodes::CheckVersion>(
        _attempt.get(), [this](const std::optional<VersionControlData>& versions, ErrorByte error) {
            OnGetGameVersionControl(versions, error);
        });
    ServerManager::Disconnected.Subscribe(_attempt.get(), [this] { _attempt.reset(); });
}

void ServerStarter::OnFailure()
{
    if (_hasConnected)
        return;
    // The next attempt brings its own fallback; this one would open the gate with no server behind it.
    _fallback.Cancel();
    _dialog.Show();
}

Task<> ServerStarter::FallBackAfterSilence(CancellationToken token)
{
    co_await Delay(VersionFallbackDelay, token);
    // This stands in for an answer that did not come: it is not newer than an own version such as
    // "1.2.0", so the gate opens.
    CheckVersion("0.0.0");
}

void ServerStarter::OnGetGameVersionControl(const std::optional<VersionControlData>& versions, ErrorByte error)
{
    // An answer with an error leaves the fallback running, which then opens the gate when its
    // delay is over.
    if (error)
        return;
    _fallback.Cancel();
    CheckVersion(versions ? Text(versions->Android) : QString());
}

void ServerStarter::CheckVersion(const QString& storeVersion)
{
    // A required update is final: no later answer or fallback can open the gate. The reverse does
    // not hold. If the fallback opens the gate after 10 s and an answer at 12 s names a newer
    // version, the update is still demanded.
    if (_isUpdateRequired)
        return;
    const QString ownVersion = BuildSettings::Instance()->version;
    const std::optional<bool> isNewer = IsNewer(storeVersion, ownVersion);
    if (isNewer)
        Log::Info(*isNewer ? "{0} is the newer than {1}" : "{0} is older or same {1}", storeVersion, ownVersion);

    // An absent result, from a version that does not parse, counts as not newer and lets the
    // player in. The exchange raises the event once, however many answers follow.
    if (isNewer == true)
        RequireUpdate();
    else if (!std::exchange(_isGateOpen, true))
        VersionGateOpened.Raise();
}

Task<> ServerStarter::RequireUpdate()
{
    // Set before the delay, so that a second answer within that second does not bring a second
    // dialog.
    _isUpdateRequired = true;
    UpdateRequired.Raise();
    co_await Delay(1s);
    DialogOkay& dialog =
        Require(PanelService::CreateDialog<DialogOkay>(DialogOkayType::Versioncontrol), "The update dialog");
    dialog.BtnOkClicked.Subscribe(this, [] { UrlOpener::Instance()->Open(BuildSettings::Instance()->storeUrl); });
}

} // namespace kestrova
