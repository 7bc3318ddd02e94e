/*
 * Runs the entry screen, where the Login or Register state decides which buttons show and what
 * they say. Phone and e-mail open other panels, while Google and guest sign-in run here: they
 * disable the buttons, activate the curtain, send a form, and end in DeActivate() or Recover(). A
 * referral number is checked on a page that slides in; once verified it is kept in Referral,
 * handed to the GameManager when a way in is chosen, and read from there for the Google
 * registration.
 */
#include "screens/onboarding/entry/PanelOnset.h"

#include "core/Async.h"
#include "core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/sound/SoundManager.h"
#include "net/ServerData.h"
#include "net/ServerFetchHelper.h"
#include "platform/GameServicesSignIn.h"
#include "protocol/ErrorCodes.h"
#include "screens/onboarding/entry/Referral.h"
#include "screens/onboarding/forms/SignIn.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserConsents.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

constexpr Seconds ArrivalSoundLength = 2500ms;
constexpr Seconds SlideDuration = 100ms;
constexpr int ShortestRefNo = 16;

void FadeMusicIn()
{
    SoundManager::MainSoundAction({.primary = true, .secondary = true});
}

// Serves the login and the registration record alike. The player id comes from the game services,
// so this is called only after Authenticate() has succeeded.
template <class Form>
Form GoogleForm()
{
    Form form;
    form.GoogleSocialId = GameServicesSignIn::Instance()->PlayerId();
    return SignIn::WithDevice(form);
}

} // namespace

void PanelOnset::SetState(PanelOnsetState state)
{
    _state = state;
    ShowButtons();
    // Login has no referral button, so entering it also leaves the referral page. Register does
    // not slide by itself.
    if (state == PanelOnsetState::Login)
        SlideTo(false);
}

void PanelOnset::Initialize()
{
    StandalonePanel::Initialize();
    // Set before ShowButtons(), which reads it to decide on the guest button.
    _guestCond = ServerData::Instance()->GetServerType() != ServerType::Production;
    Log::Info("[PanelOnset] Guest sign-in allowed: {0}", _guestCond);
    ShowButtons();
    Dialog::DestroyAll();
    // A new sign-in has not asked for its fuel purchases yet.
    UserProfile::Instance()->AccountDetails().SetPartnerCardCheck(false);
    // Not awaited, so the panel is ready while the sound still plays.
    PlayArrivalSound();
}

void PanelOnset::Registration()
{
    StandalonePanel::Registration();
    btnSignIn->Clicked.Subscribe(this, [this] { SetState(PanelOnsetState::Login); });
    btnSignUp->Clicked.Subscribe(this, [this] { SetState(PanelOnsetState::Register); });
    btnGsm->Clicked.Subscribe(this, &PanelOnset::OpenPhoneScreen);
    btnEMail->Clicked.Subscribe(this, &PanelOnset::OpenEmailScreen);
    btnGoogle->Clicked.Subscribe(this, &PanelOnset::SignInWithGoogle);
    btnGuest->Clicked.Subscribe(this, &PanelOnset::SignInAsGuest);

    btnRefNo->Clicked.Subscribe(this, [this] {
        // Each opening of the page starts with the button disabled. The Changed handler below
        // enables it once the text is long enough: 15 characters leave it disabled, 16 enable it.
        btnRefNoOkay->SetInteractable(false);
        SlideTo(true);
    });
    ifRefNo->Changed.Subscribe(this, [this](const QString& text) {
        if (text.size() >= ShortestRefNo)
            btnRefNoOkay->SetInteractable(true);
    });
    ifRefNo->Submitted.Subscribe(btnRefNoOkay, &Button::Click);
    btnRefNoOkay->Clicked.Subscribe(this, &PanelOnset::CheckReferral);
    btnRefNoBack->Clicked.Subscribe(this, [this] {
        ifRefNo->SetText({});
        // Needed in addition to SetState(), which slides back only for Login.
        SlideTo(false);
        SetState(PanelOnsetState::Register);
    });

    ServerManager& server = *ServerManager::Instance();
    // The answer to the e-mail sign-in's request, made over this screen.
    server.RegisterHandler<Opcodes::LoginWithEmailPassword>(
        this, [this](const OptionalText&, ErrorByte error) { error ? Recover() : DeActivate(); });
}

void PanelOnset::OnShown()
{
    StandalonePanel::OnShown();
    // An earlier attempt may have left the buttons disabled, so each showing enables them again.
    SetButtonsInteractable(true);
    PanelService::BackgroundRequested.Raise(false);
    if (TransitionPanelHandler* curtain = TransitionPanelHandler::Instance())
        curtain->ActivateHalfOpen();
}

void PanelOnset::OnHidden()
{
    StandalonePanel::OnHidden();
    // Leaving the screen does not wait for the arrival sound: a panel hidden after one second
    // brings the music in then, not at 2.5 seconds.
    FadeMusicIn();
    // When the application ends, the curtain may be gone first.
    if (auto* curtain = TransitionPanelHandler::Instance())
        curtain->ClearHalfOpenStatus(true);
}

Task<> PanelOnset::PlayArrivalSound()
{
    SFXManager::SfxSoundAction(SfxSound::Signal);
    co_await Delay(ArrivalSoundLength);
    FadeMusicIn();
}

// Works out labels and visibility from _state, _guestCond and _refNo, so it has to run again after
// a change to one of them. With guests allowed and a number verified, Register gives true &&
// (false || false), which hides the guest button, while Login still shows it.
void PanelOnset::ShowButtons()
{
    const bool login = _state == PanelOnsetState::Login;
    btnSignIn->SetSelected(login);
    btnSignUp->SetSelected(!login);
    btnGsm->SetTextKey(login ? "TXT_PANEL_ONSET_BTN_GSM_SIGN_IN" : "TXT_PANEL_ONSET_BTN_GSM_SIGN_UP");
    btnGoogle->SetTextKey(login ? "TXT_PANEL_ONSET_BTN_GOOGLE_SIGN_IN" : "TXT_PANEL_ONSET_BTN_GOOGLE_SIGN_UP");
    btnEMail->SetActive(login);
    btnRefNo->SetActive(!login);
    // A guest's account cannot carry a referral number.
    btnGuest->SetActive(_guestCond && (login || !_refNo));
}

void PanelOnset::SetButtonsInteractable(bool interactable)
{
    for (Button* button : {btnGsm, btnEMail, btnGoogle, btnGuest})
        button->SetInteractable(interactable);
    // A verified number is final for this panel: enabling the other buttons after a failed attempt
    // must not reopen the referral page.
    btnRefNo->SetInteractable(interactable && !_refNo);
}

void PanelOnset::Recover()
{
    TransitionPanelHandler::Instance()->Deactivate();
    SetButtonsInteractable(true);
}

void PanelOnset::OpenPhoneScreen()
{
    const bool login = _state == PanelOnsetState::Login;
    PanelService::OpenPanel(login ? PanelTypes::GsmSignIn : PanelTypes::GsmSignUp);
    // Only the sign-up path hands the number over here; signing in to an existing account by phone
    // has no use for it.
    if (!login)
        Referral::Instance()->RefCodeRegistration();
}

void PanelOnset::OpenEmailScreen()
{
    PanelService::OpenPanel(PanelTypes::EmailSignIn);
    Referral::Instance()->RefCodeRegistration();
}

void PanelOnset::SlideTo(bool referralPage)
{
    // Stops a slide that is still running, so that two animations do not pull the same item in
    // opposite directions.
    Tween::KillTarget(contentPos);
    Tween::KillTarget(objSignUpSignInBtn);
    // Visible from the start, or the fade back in would not be seen. The completion step hides the
    // item after a fade out, because a Qt Quick item with zero opacity still takes clicks.
    objSignUpSignInBtn->setVisible(true);
    // The referral page lies 1290 to the right, so the content moves to -1290 to show it and to 0
    // to show the buttons.
    Tween::MoveX(contentPos, referralPage ? -ReferralPageX() : 0, SlideDuration);
    Tween::Fade(objSignUpSignInBtn, referralPage ? 0 : 1, SlideDuration).OnComplete([this, referralPage] {
        objSignUpSignInBtn->setVisible(!referralPage);
    });
}

Task<> PanelOnset::CheckReferral()
{
    // Kept apart from the field, which can be edited while the server answers; the number stored
    // later must be the one that was checked.
    _checkedRefNo = ifRefNo->Text();
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::RefNoCheck>(_checkedRefNo);
    OnRefNoCheck(answer.data);
}

void PanelOnset::OnRefNoCheck(bool verified)
{
    if (!verified) {
        Dialogs::ShowWarning(Language::GetValue("TXT_REF_NO_NOT_VERIFY"),
                             Language::GetValue("TXT_DIALOG_WARNING_BIG_TITLE"));
        ifRefNo->SetText({});
        return;
    }
    Referral::Instance()->userRefNo = _checkedRefNo;
    // Must come before ShowButtons(), which reads the flag.
    SetRefNo(true);
    btnRefNo->SetInteractable(false);
    btnRefNo->SetText(Language::GetValue("TXT_SIGNUP_REF_NO_VERIFY", _checkedRefNo));
    ShowButtons();
    SlideTo(false);
}

Task<> PanelOnset::SignInWithGoogle()
{
    SetButtonsInteractable(false);
    // Done even for a sign-in, because an unknown account can lead on to RegisterWithGoogle(),
    // which sends the number.
    Referral::Instance()->RefCodeRegistration();
    // The curtain is not yet active at this point, so a failure only has to enable the buttons and
    // does not need Recover().
    if (const SignInStatus status = co_await GameServicesSignIn::Instance()->Authenticate();
        status != SignInStatus::Success) {
        Log::Warning("Failed to Authenticate , reason for failure is {0}", status);
        co_return SetButtonsInteractable(true);
    }
    co_await TransitionPanelHandler::Instance()->Activate();
    const auto form = co_await SignIn::WithOrigin(GoogleForm<LoginWithGoogleData>());
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LoginWithGoogle>(form);
    OnLoginWithGoogle(answer.data, answer.error);
}

Task<> PanelOnset::OnLoginWithGoogle(OptionalText, ErrorByte error)
{
    if (!error)
        co_return DeActivate();
    if (ErrorAs<LoginErrorCodes>(error) != LoginErrorCodes::NoUserWithGivenCredentials) {
        SignIn::ShowRefusal<LoginErrorCodes>(*error);
        co_return Recover();
    }

    // The curtain goes away so that the question can be answered. The buttons stay disabled
    // meanwhile: a no enables them, and a yes activates the curtain again.
    TransitionPanelHandler::Instance()->Deactivate();
    if (co_await Dialogs::Ask(DialogYesNoType::Googlenewaccount))
        co_await RegisterWithGoogle();
    else
        SetButtonsInteractable(true);
}

Task<> PanelOnset::RegisterWithGoogle()
{
    co_await TransitionPanelHandler::Instance()->Activate();
    auto form = GoogleForm<RegisterWithGoogleData>();
    form.TermsOfUse = UserConsents::Instance()->IsTermOfUseAccepted();
    form.Kvkk = UserConsents::Instance()->IsKvkkAccepted();
    form.RefCodeGoogle = SignIn::ReferralNumber();
    // The server has always been told so in this one request.
    form.osType = OsTypes::Ios;
    form = co_await SignIn::WithOrigin(form);
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::RegisterWithGoogle>(form);
    OnRegistered("Google", answer.error);
}

Task<> PanelOnset::SignInAsGuest()
{
    SetButtonsInteractable(false);
    co_await TransitionPanelHandler::Instance()->Activate();
    // The fields are filled in here because WithDevice() writes to qualityTypes, which this record
    // spells QualityTypes.
    const auto form = co_await SignIn::WithOrigin(DataLoginAsGuest{.DeviceId = DeviceHelper::GetDeviceId(),
                                                                   .Language = Language::CurrentLanguages(),
                                                                   .QualityTypes = DeviceHelper::GetQualityType(),
                                                                   .OsType = OsTypes::Android,
                                                                   .FirebaseToken = SignIn::PushToken()});
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LoginAsGuest>(form);
    // A guest sign-in counts as a registration: its success is marked and reported like that of a
    // new Google account.
    OnRegistered("GUEST", answer.error);
}

void PanelOnset::OnRegistered(const QString& method, ErrorByte error)
{
    if (error) {
        Log::Warning("[PanelOnset] The {0} registration was refused: {1}", method, error);
        Dialogs::ShowRefusal();
        return Recover();
    }
    GameManager::Instance()->MarkFirstRegistration();
    SignIn::ReportRegistration(method);
    DeActivate();
}

} // namespace kestrova
