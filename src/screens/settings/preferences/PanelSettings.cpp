/*
 * Shows the player's preferences and the ways to link a guest account. The switches and the
 * language are read from LocalPrefs when the panel is set up and written back on each change. A
 * sound event carries no value, so the new one has to be stored before it is raised. Choosing a
 * language loads its texts and restarts the game. The link area depends on the registration type,
 * and GuestAction sets it again whenever UserIdentity reports a change.
 */
#include "screens/settings/preferences/PanelSettings.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/language/Language.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "net/ServerFetchHelper.h"
#include "platform/GameServicesSignIn.h"
#include "protocol/ErrorCodes.h"
#include "screens/settings/linking/LinkAccount.h"
#include "session/GameManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserConsents.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

// Stored as text but read back with GetInt, so both have to stay numerals.
constexpr auto SwitchedOn = "1";
constexpr auto SwitchedOff = "0";

bool IsSwitchedOn(const char* key)
{
    // With nothing stored the default of 1 makes the switch on; a stored number other than 1
    // counts as off.
    return LocalPrefs::GetInt(key, 1) == 1;
}

void Store(const char* key, bool isOn)
{
    LocalPrefs::Set(key, QString(isOn ? SwitchedOn : SwitchedOff));
}

} // namespace

void PanelSettings::Initialize()
{
    StandalonePanel::Initialize();
    // Set without notice, since a ValueChanged here would only store the same value again and make
    // the player reread it.
    toggleMusicSetting->SetIsOnWithoutNotify(IsSwitchedOn(PlayerPrefConstants::MAIN_MUSIC_STATUS));
    toggleSoundSetting->SetIsOnWithoutNotify(IsSwitchedOn(PlayerPrefConstants::SOUND_EFFECT_STATUS));
    ddLanguage->SetType(PanelDropdownType::Language);
    // Turkish is shown as the chosen language when none has been stored.
    ShowLanguages(LocalPrefs::GetString(PlayerPrefConstants::CURRENT_LANGUAGE, EnumName(AvailableLanguages::Turkish)));
    btnGoogleLinkYourAccount->SetActive(true);
    btnAppleLinkYourAccount->SetActive(false);
    // Called directly for the type the player has already, as the subscription only tells of later
    // changes.
    GuestAction();
}

void PanelSettings::Registration()
{
    StandalonePanel::Registration();
    btnClose->Clicked.Subscribe(this, &PanelSettings::DeActivate);
    toggleMusicSetting->ValueChanged.Subscribe(this, &PanelSettings::OnMusicValueChanged);
    toggleSoundSetting->ValueChanged.Subscribe(this, &PanelSettings::OnSoundValueChanged);
    ddLanguage->Selected.Subscribe(this, &PanelSettings::OnDDLanguageSelected);
    btnGSMLinkYourAccount->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::GsmLinkYourAccount); });
    btnGoogleLinkYourAccount->Clicked.Subscribe(this, &PanelSettings::SignIntoGpsg);
    // Apple's identity is not offered on this platform.
    btnAppleLinkYourAccount->Clicked.Subscribe(this, [] {});
    btnOpenKVKK->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::Kvkk); });
    btnOpenTermsOfUsage->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::TermOfUse); });

    // The code screen raises this after a link by phone. It shows the gift message itself, so the
    // record is not used here.
    LinkAccount::LinkAccountWithGSMActionCompleted.Subscribe(this, [this](const DataLinkGuest&) { Activate(); });
    UserIdentity::Instance()->RegistrationTypesChanged.Subscribe(this, &PanelSettings::GuestAction);
    // Nothing here asks to link an Apple identity; its answer is received and left alone.
    ServerManager::Instance()->RegisterHandler<Opcodes::LinkGuestAccountToApple>(
        this, [](const std::optional<DataLinkGuest>&) {});
}

void PanelSettings::OnShown()
{
    StandalonePanel::OnShown();
    EventPublisher::NotifyObservers(EventsConstants::SETTINGS_OPEN);
    ButtonInctractbleTrueAction();
}

void PanelSettings::ShowLanguages(const QString& key)
{
    DropdownOptions options;
    // The options are keyed by the enum's name, the same form in which the choice is stored, so a
    // stored "Turkish" finds its entry.
    for (const Language::Option& option : Language::GetLanguages())
        options[EnumName(option.language)] = option.text;
    ddLanguage->SetOptions(options);
    ddLanguage->SetValue(key);
    // A key that is not among the options is not written out as the dropdown's text.
    if (options.Contains(key))
        ddLanguage->SetText(key);
}

void PanelSettings::GuestAction()
{
    const bool isGuest = UserIdentity::Instance()->RegistrationType() == RegistrationTypes::Guest;
    objLinkYourAccount->setVisible(isGuest);
    // The gear takes its small scale while the link area is visible and its normal one otherwise,
    // over one second.
    Tween::Scale(objGear, isGuest ? objGearSmallScale : objGearNormalScale, 1s);
}

void PanelSettings::SetLinkButtonsInteractable(bool interactable)
{
    // Covers Apple's button too, although Initialize switches it off.
    for (Button* button : {btnGSMLinkYourAccount, btnGoogleLinkYourAccount, btnAppleLinkYourAccount})
        button->SetInteractable(interactable);
}

void PanelSettings::OnMusicValueChanged(bool isOn)
{
    Store(PlayerPrefConstants::MAIN_MUSIC_STATUS, isOn);
    IsMainSoundActivited.Raise();
}

void PanelSettings::OnSoundValueChanged(bool isOn)
{
    Store(PlayerPrefConstants::SOUND_EFFECT_STATUS, isOn);
    IsSFXActivated.Raise();
}

void PanelSettings::OnDDLanguageSelected(const QString& key)
{
    // Stored before the restart, so that the next Initialize reads the new choice.
    LocalPrefs::Set(PlayerPrefConstants::CURRENT_LANGUAGE, key);
    // The culture follows the language; a key that names none changes neither.
    if (const auto language = EnumFromName<AvailableLanguages>(key))
        Language::Instance()->SetLangTextsWithFile(*language);
    ShowLanguages(key);
    // Comes after the last use of the controls; the restart is a static call and needs nothing of
    // this panel.
    Destroy();
    GameManager::RestartGame();
}

Task<> PanelSettings::SignIntoGpsg()
{
    // Awaited first, because the player id sent below comes from this sign-in. One that does not
    // succeed is logged and no link is asked for.
    const SignInStatus status = co_await GameServicesSignIn::Instance()->Authenticate();
    if (status != SignInStatus::Success) {
        Log::Info("[PanelSettings] The game services did not sign in: {0}", status);
        co_return;
    }
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LinkGuestAccountToGoogle>(
        DataLinkGuestAccountToGoogle{.GoogleId = GameServicesSignIn::Instance()->PlayerId(),
                                     .Tos = UserConsents::Instance()->IsTermOfUseAccepted(),
                                     .Kvkk = UserConsents::Instance()->IsKvkkAccepted()});
    OnLinkYourAccountWithGoogle(answer.data, answer.error);
}

void PanelSettings::OnLinkYourAccountWithGoogle(const std::optional<DataLinkGuest>& data, ErrorByte error)
{
    if (error) {
        // The games variant of the text is used here, so that an account already taken is named as
        // Google's.
        Dialogs::ShowWarning(LinkAccount::GamesLinkErrorText(static_cast<LinkGuestAccountErrorCodes>(*error)),
                             Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
        return;
    }
    // Only a record that says the account is not linked is refused; an answer with neither error
    // nor record goes on as a link.
    if (data && !data->IsLinked) {
        Dialogs::ShowRefusal();
        return;
    }
    EventPublisher::NotifyObservers(EventsConstants::GUEST_GOOGLE_REGISTER);
    // Set only after both refusals have returned, so a failed link leaves the player a guest with
    // the link area still offered.
    UserIdentity::Instance()->SetRegistrationType(RegistrationTypes::Google);
    Activate();
    LinkAccount::ShowGift(data);
}

} // namespace kestrova
