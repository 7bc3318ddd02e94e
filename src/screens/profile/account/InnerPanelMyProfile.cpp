/*
 * Runs the account tab of the own profile: it opens the related screens, links a guest to Google,
 * signs out and deletes the account. Registration ties each button to its handler, and the
 * handlers that need an answer are coroutines that wait for a dialog, the sign-in service or the
 * server before they go on. IsGuest steers much of this: a guest is refused the account form and
 * is asked before signing out. It is read from UserIdentity at the start and again whenever the
 * registration type changes.
 */
#include "screens/profile/account/InnerPanelMyProfile.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "engine/scene/Items.h"
#include "engine/tween/Tween.h"
#include "foundation/language/Language.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "foundation/views/UIManager.h"
#include "net/ServerFetchHelper.h"
#include "platform/GameServicesSignIn.h"
#include "protocol/ErrorCodes.h"
#include "screens/profile/account/SignOut.h"
#include "screens/settings/linking/LinkAccount.h"
#include "ui/dialogs/DialogPrompt.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserConsents.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

#include <cmath>
#include <numbers>

namespace kestrova {

void InnerPanelMyProfile::Initialize()
{
    InnerPanel::Initialize();
    ChangeViRivoText();
    btnLinkGoogleAccount->SetActive(true);
    btnAppleLinkYourAccount->SetActive(false);
    GuestAction();
    // Not awaited: the tab is ready at once, and the partner card button is adjusted when the
    // country is known.
    ApplyCountryRestrictions();
}

void InnerPanelMyProfile::Registration()
{
    InnerPanel::Registration();
    btnGetAccountInfoPanel->Clicked.Subscribe(this, &InnerPanelMyProfile::OnBtnGetAccountInfoPanelClicked);
    btnGetPartnerCardPanel->Clicked.Subscribe(this, [] {
        EventPublisher::NotifyObservers("partner_card_open");
        PanelService::OpenPanel(PanelTypes::ViRivo);
    });
    btnGetPermissionsPanel->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::Permission); });
    btnGSMLinkYourAccount->Clicked.Subscribe(this, [this] {
        PanelService::OpenPanel(PanelTypes::GsmLinkYourAccount);
        // This only hides the tab, so Activate can bring it back.
        DeActivate();
    });
    btnLinkGoogleAccount->Clicked.Subscribe(this, &InnerPanelMyProfile::OnBtnGoogleLinkYourAccountClicked);
    btnSignOut->Clicked.Subscribe(this, &InnerPanelMyProfile::OnBtnSignOutClicked);
    btnAccountDelete->Clicked.Subscribe(this, &InnerPanelMyProfile::OnBtnAccountDeleteClicked);

    // Keeps IsGuest right when an account is linked while the tab exists, as
    // OnLinkYourAccountWithGoogle does.
    UserIdentity::Instance()->RegistrationTypesChanged.Subscribe(this, [this](RegistrationTypes) { GuestAction(); });
}

void InnerPanelMyProfile::OnShown()
{
    InnerPanel::OnShown();
    // Read again at each showing, as the partner card may have been attached since Initialize.
    ChangeViRivoText();
}

void InnerPanelMyProfile::ChangeViRivoText()
{
    const bool attached = UserProfile::Instance()->AccountDetails().ViRivoIntegration().has_value();
    SetPartnerCardAttached(attached);
    txtViRivoActivated->SetText(Language::GetValue(attached ? "TXT_PANEL_PROFILE_MYPROFIL_PARTNERCARD_ATTACHED"
                                                            : "TXT_PANEL_PROFILE_MYPROFIL_PARTNERCARD_NOT_ATTACHED"));
}

void InnerPanelMyProfile::GuestAction()
{
    SetIsGuest(UserIdentity::Instance()->RegistrationType() == RegistrationTypes::Guest);
}

Task<> InnerPanelMyProfile::ApplyCountryRestrictions()
{
    // The country verdict is optional until it is known; the dereference below relies on this
    // wait.
    co_await WaitUntil(this, [] { return UserIdentity::Instance()->IsCountryAllowed().has_value(); });
    const bool allowed = *UserIdentity::Instance()->IsCountryAllowed();
    // Combined with the present state, the verdict can only hide the button, never bring back one
    // that was already hidden.
    btnGetPartnerCardPanel->SetActive(IsActiveSelf(btnGetPartnerCardPanel) && allowed);
}

void InnerPanelMyProfile::OnBtnGetAccountInfoPanelClicked()
{
    if (!IsGuest()) {
        PanelService::OpenPanel(PanelTypes::AccountInfo);
        return;
    }
    // A second tap during a shake shows the toast again but starts no second tween on the same
    // offset.
    if (!_isShaking)
        StartShake();
    PanelService::OpenPanel(PanelTypes::ToastFeedback, PanelToastFeedbackProvider::Data{"TXT_DIALOG_WARNING_TITLE"});
}

// The two link buttons tremble for a second, fading out, to show where a guest goes first.
void InnerPanelMyProfile::StartShake()
{
    _isShaking = true;
    // Ten full swings fit into the one second, and the factor 1 - t shrinks them. At t = 0.025 the
    // offset is 10 * 0.975 * 1 = 9.75, at t = 0.525 it is 4.75, and at t = 1 it is 0, so the
    // buttons end in their place.
    Tween::Value(this, 0, 1, Seconds(ShakeDuration), [this](double t) {
        SetShakeOffset(ShakeStrength * (1 - t) * std::sin(t * 10 * 2 * std::numbers::pi));
    }).SetEase(QEasingCurve::Linear);
    ResetShake();
}

Task<> InnerPanelMyProfile::ResetShake()
{
    // With a duration of 1 the flag falls after 1.1 seconds; the extra 0.1 lets the tween finish
    // before a new shake may start.
    co_await Delay(Seconds(ShakeDuration + 0.1));
    _isShaking = false;
}

Task<> InnerPanelMyProfile::OnBtnSignOutClicked()
{
    LocalPrefs::Delete(PlayerPrefConstants::PARTNERSHIP_SEEN_DATA);
    // Only a guest is asked first. A no leads to the settings and leaves the session as it is;
    // other users go straight to SignOut.
    if (IsGuest()) {
        DialogYesNo& dialog =
            Dialogs::Show(DialogYesNoType::GuestSignOut, Language::GetValue("TXT_DIALOG_WARNING_BIG_TITLE"),
                          Language::GetValue("TXT_DIALOG_PANEL_ACCOUNT_GUEST_SIGNOUT_WARNING"));
        if (!co_await dialog.NextAnswer()) {
            PanelService::OpenPanel(PanelTypes::Settings);
            co_return;
        }
    }
    SignOut();
}

Task<> InnerPanelMyProfile::OnBtnAccountDeleteClicked()
{
    auto* prompt = PanelService::CreateDialog<DialogPrompt>(int(DialogYesNoType::Accountdelete));
    if (!prompt)
        co_return;
    // The dialog may be destroyed while the coroutine waits, and this pointer then turns null,
    // which the raw one cannot show.
    QPointer<DialogPrompt> guarded = prompt;
    // Each yes checks the typed text, and a mismatch warns and waits for the next answer on the
    // same prompt. A no ends the loop.
    while (co_await prompt->NextAnswer()) {
        if (prompt->IfText() == UserProfile::Instance()->AccountDetails().Username()) {
            prompt->DeActivate();
            // The matching name alone deletes nothing: a second question must also get a yes
            // before the request goes out.
            if (!co_await Dialogs::Ask(DialogYesNoType::Accountdeletesure))
                co_return;
            const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::DeleteAccount>();
            co_return OnDeleteAccountResponse(answer.data, answer.error);
        }
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      Language::GetValue("TXT_DIALOG_PANEL_ACCOUNT_DELETE_CANCEL_TEAM_DID_NOT_MATCH"));
    }
    // Reached after a no, when the prompt may already be gone.
    if (guarded)
        guarded->DeActivate();
}

// The account is gone: however the user closes the news, the device forgets it. A refusal, by an error or by a no,
// keeps the account and says so.
void InnerPanelMyProfile::OnDeleteAccountResponse(bool deleted, ErrorByte error)
{
    if (error || !deleted) {
        UIManager::CanvasRaycasterEnabledChanged(true);
        Dialogs::ShowRefusal();
        return;
    }
    DialogOkay& dialog =
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      Language::GetValue("TXT_DIALOG_PANEL_ACCOUNT_DELETE_CANCEL_USER_DELETED_SUCCESSFUL"));
    // The subscription belongs to the dialog and captures nothing of this tab, so the sign-out
    // does not need the tab to be there still.
    dialog.DeActivated.Subscribe(&dialog, [] { SignOut(); });
}

Task<> InnerPanelMyProfile::OnBtnGoogleLinkYourAccountClicked()
{
    Log::Info("Authenticating...");
    GameServicesSignIn& services = *GameServicesSignIn::Instance();
    const SignInStatus status = co_await services.Authenticate();
    // A failed or cancelled sign-in is only logged; no dialog appears and no request is sent.
    if (status != SignInStatus::Success) {
        Log::Info("Failed Authenticated");
        Log::Info("Failed to Authenticate , reason for failure is {0}", status);
        co_return;
    }
    Log::Info("Successfully Authenticated");
    // The player id is read only after a successful sign-in, and the consents given so far travel
    // with it.
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LinkGuestAccountToGoogle>(
        DataLinkGuestAccountToGoogle{.GoogleId = services.PlayerId(),
                                     .Email = std::nullopt,
                                     .Tos = UserConsents::Instance()->IsTermOfUseAccepted(),
                                     .Kvkk = UserConsents::Instance()->IsKvkkAccepted()});
    OnLinkYourAccountWithGoogle(answer.data, answer.error);
}

void InnerPanelMyProfile::OnLinkYourAccountWithGoogle(const std::optional<DataLinkGuest>& link, ErrorByte error)
{
    const QString title = Language::GetValue(error ? "TXT_DIALOG_WARNING_TITLE" : "TXT_OTP_ACOOUNT_SETTINGS_VERIFY");
    if (error) {
        Dialogs::Show(DialogOkayType::Default, title,
                      LinkAccount::GamesLinkErrorText(static_cast<LinkGuestAccountErrorCodes>(*error)));
        return;
    }
    // Only a record that says not linked is a refusal. An answer with neither error nor record
    // passes as linked, and its dialog then has an empty message.
    if (link && !link->IsLinked) {
        Dialogs::ShowRefusal();
        return;
    }
    EventPublisher::NotifyObservers("guest_google_register");
    // IsGuest is not set here; it follows through the subscription made in Registration.
    UserIdentity::Instance()->SetRegistrationType(RegistrationTypes::Google);
    Activate();
    Dialogs::Show(DialogOkayType::Default, title, link ? Text(link->LinkedGiftMessage) : QString());
}

} // namespace kestrova
