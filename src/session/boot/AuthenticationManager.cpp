/*
 * Signs the player in on each connection. Authenticate closes the curtain, waits for the stored
 * preferences and builds a request from the saved token, or shows a sign-in screen if there is
 * none. The server's answer comes back in OnAuthentication, which opens Home or returns to the
 * sign-in. Tokens from the various sign-in messages are stored by one shared handler and serve the
 * next connection. GameManager is told of each refusal, so that it can drop initial data arriving
 * on a refused connection.
 */
#include "session/boot/AuthenticationManager.h"

#include "analytics/stream/KinesisEventsObject.h"
#include "core/AppLifecycle.h"
#include "core/Log.h"
#include "foundation/device/DeviceHelper.h"
#include "foundation/http/RegionHelper.h"
#include "foundation/language/Language.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/views/UIManager.h"
#include "net/ServerManager.h"
#include "platform/BuildSettings.h"
#include "protocol/records/SignInRecords.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

namespace {

void OpenSignInScreen()
{
    PanelService::OpenPanel(PanelTypes::Onset, PanelOnsetProvider::Data{PanelOnsetState::Login});
}

/// A restart before anyone has signed in keeps the screen of the sign-in that the player was on.
bool ShowsASignInScreen()
{
    using enum PanelTypes;
    // A sign-in screen missing from this list would be replaced by the entry screen on a
    // reconnect, and what the player had typed there would be lost.
    static constexpr std::array SignInScreens{TermOfUse, Onset,       GsmSignIn,         GsmSignUp,
                                              GsmOtp,    EmailSignIn, EmailConfirmation, ForgotPassword};
    return std::ranges::count(SignInScreens, StandalonePanelService::CurrentPanelType()) > 0;
}

void StoreToken(const OptionalText& token, ErrorByte error)
{
    // A failed sign-in leaves the token stored earlier untouched.
    if (error)
        return;
    if (LocalPrefs::Set(PlayerPrefConstants::TOKEN, Text(token)))
        Log::Info("The user's authentication token was saved.");
    else
        Log::Warning("The user's authentication token could not be saved: it lasts only until the game closes.");
}

/// The request without its place in the world; none while no token is stored.
std::optional<SendDataAuthentication> StoredCredentials(const QString& deviceId)
{
    using namespace PlayerPrefConstants;
    const QString customToken = LocalPrefs::GetString(SR_CUSTOM_TOKEN_PREF);
    // A custom token takes precedence over the one that a sign-in has stored.
    const QString token = customToken.isEmpty() ? LocalPrefs::GetString(TOKEN) : customToken;
    if (token.isEmpty())
        return std::nullopt;

    // The device id can be replaced only in a development build and only along with a custom
    // token. If no custom id is stored, the real one is the fallback.
    const bool mayReplaceDevice = DevelopmentBuild && !customToken.isEmpty();
    return SendDataAuthentication{.udId = mayReplaceDevice ? LocalPrefs::GetString(SR_CUSTOM_DEVICE_ID_PREF, deviceId)
                                                           : deviceId,
                                  .token = token,
                                  .language = Language::CurrentLanguages(),
                                  .qualityTypes = DeviceHelper::GetQualityType(),
                                  .osType = OsTypes::Android,
                                  .FirebaseToken = LocalPrefs::GetString(FCM_PREF),
                                  .Version = BuildSettings::Instance()->version};
}

} // namespace

// The fold registers the same handler once for each opcode: StoreTokensOf<A, B> makes two
// RegisterHandler calls. A new way to sign in has to be added to the list in the constructor, or
// its token is not kept.
template <Opcodes... SignIn>
void AuthenticationManager::StoreTokensOf()
{
    (ServerManager::Instance()->RegisterHandler<SignIn>(this, &StoreToken), ...);
}

AuthenticationManager::AuthenticationManager() : _udId(DeviceHelper::GetDeviceId())
{
    using enum Opcodes;
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Authentication>(this, &AuthenticationManager::OnAuthentication);
    StoreTokensOf<LoginWithGoogle, LoginAsGuest, LoginWithApple, LoginWithSmsotp, LoginWithEmailPassword,
                  RegisterWithApple, RegisterWithGoogle, VerifyPhoneNumber>();
    // The game quits on any answer to a logout, an error included.
    server.RegisterHandler<LogOut>(this, [](bool, ErrorByte) { AppLifecycle::Instance()->Quit(); });

    ServerManager::Connected.Subscribe(this, &AuthenticationManager::Authenticate);
    // A connection made before this object existed raised its event unheard, so the first attempt
    // starts here.
    Authenticate();
}

Task<> AuthenticationManager::Authenticate()
{
    // An attempt that is still under way would otherwise sign the new connection in twice.
    const CancellationToken attempt = _attempt.Renew();
    // A refusal belongs to the connection that received it, and left standing it would make
    // GameManager drop the initial data of the new one.
    GameManager::Instance()->SetAuthenticationRefused(false);
    KinesisEventsObject::Instance()->SendSplashStart();
    co_await TransitionPanelHandler::Instance()->Activate();
    co_await LocalPrefs::WhenUnlocked();
    // The two waits above do not take the token, so an attempt overtaken by a newer connection is
    // stopped here, before it reads credentials or opens a screen.
    attempt.ThrowIfCancelled();

    std::optional<SendDataAuthentication> request = StoredCredentials(_udId);
    if (!request) {
        // With no token there is nothing to send. A sign-in screen already showing is kept, and
        // otherwise the entry screen opens.
        if (!ShowsASignInScreen())
            co_return OpenSignInScreen();
        // The kept screen as it was: the entry screen over the half-open curtain, the others without it.
        if (StandalonePanelService::CurrentPanelType() == PanelTypes::Onset)
            TransitionPanelHandler::Instance()->ActivateHalfOpen();
        else
            TransitionPanelHandler::Instance()->Deactivate();
        co_return;
    }
    // The lookups run one after another, and a new connection can come during each, so the token
    // is checked once more before the request is sent.
    request->CountryCode = co_await RegionHelper::GetRegionAndUpdate(attempt);
    request->IP = co_await RegionHelper::GetPublicIp(attempt);
    request->City = co_await RegionHelper::GetCity(attempt);
    attempt.ThrowIfCancelled();
    ServerManager::Instance()->Send<Opcodes::Authentication>(*request);
}

void AuthenticationManager::OnAuthentication(std::optional<bool>, ErrorByte error)
{
    // Set for success and failure alike, before anything else, so that initial data following this
    // answer is judged by it.
    GameManager::Instance()->SetAuthenticationRefused(bool(error));
    if (error) {
        for (const auto& panel : BasePanel::ActivePanels())
            Destroy(panel);
        Log::Error("Authentication failed. Error code: {0}", error);
        // The sign-in screen is requested before the curtain goes away, as the panels of the old
        // session have just been destroyed.
        OpenSignInScreen();
        TransitionPanelHandler::Instance()->Deactivate();
        return;
    }
    // Home turns the input on again, and opens the curtain, when it is ready.
    UIManager::CanvasRaycasterEnabledChanged(false);
    // Listeners run before Home is requested, so what they prepare is in place when it opens.
    Authenticated.Raise();
    PanelService::OpenPanel(PanelTypes::Home);
}

} // namespace kestrova
