#include "screens/profile/account/PanelPermissions.h"

#include "analytics/EventPublisher.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/AppLifecycle.h"
#include "foundation/language/Language.h"
#include "game/squad/JokerService.h"
#include "net/ServerFetchHelper.h"
#include "protocol/Refusals.h"
#include "session/notifications/NotificationHelper.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

bool PanelPermissions::IsGranted()
{
    return NotificationHelper::IsNotificationPermissionGranted();
}

void PanelPermissions::Registration()
{
    StandalonePanel::Registration();
    hasJoker = JokerService::Instance()->HasJoker(JokerRewardTypes::AssistantAutoFill);
    btnBackToProfilePanel->Clicked.Subscribe(this, &PanelPermissions::DeActivate);
    if (hasJoker) {
        toggleIsAssistanAllowed->ValueChanged.Subscribe(
            this, [](bool on) { EventPublisher::NotifyObservers(QString("assistan_toogle_") + (on ? "on" : "off")); });
    } else {
        layoutAssistant->setVisible(false);
    }
    btnSave->Clicked.Subscribe(this, &PanelPermissions::OnBtnSaveClicked);
    AppLifecycle::Instance()->PauseChanged.Subscribe(this, &PanelPermissions::OnPause);
}

void PanelPermissions::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    LoadPermissions();
    LoadAssistantConfig();
}

Task<> PanelPermissions::LoadPermissions()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetPermissions>();
    OnGetPermissionsResponse(answer.data, answer.error);
}

// Asked for whether or not the user holds the joker; only its holder sees the choice.
Task<> PanelPermissions::LoadAssistantConfig()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetAssistantConfig>();
    if (hasJoker && !answer.HasError()) {
        _keptAssistant = answer.data;
        toggleIsAssistanAllowed->SetIsOn(answer.data);
    }
}

// Both go at once, and the save is told as done only once both are kept.
Task<> PanelPermissions::SavePermissions(ReceiveDataPermissions choice, int assistant)
{
    auto permissions = ServerFetchHelper::Fetch<Opcodes::SetPermissions>(choice);
    auto assistantConfig = ServerFetchHelper::Fetch<Opcodes::SetAssistantConfig>(assistant);
    const auto saved = co_await permissions;
    const auto kept = co_await assistantConfig;
    if (!saved.error && !SaysNo(saved.data, saved.error))
        _kept = choice;
    if (!kept.error && !SaysNo(kept.data, kept.error))
        _keptAssistant = assistant == 1;
    OnSetPermissionsResponse(saved.data, saved.error, kept.data, kept.error);
}

void PanelPermissions::OnGetPermissionsResponse(const std::optional<ReceiveDataPermissions>& data, ErrorByte error)
{
    if (error) {
        Log::Warning("Error Message: {0}", int(*error));
        return;
    }
    if (!data)
        return;
    // The phone's own permission decides the push choice, not what the server kept.
    _kept = *data;
    ShowKept();
    _notificationInitialStatus = toggleIsNotificationAllowed->IsOn();
}

// The push choice is the phone's; the others are what the server holds.
void PanelPermissions::ShowKept()
{
    toggleIsNotificationAllowed->SetIsOn(IsGranted());
    toggleIsSmsAllowed->SetIsOn(_kept.isSmsAllowed);
    toggleIsEMailAllowed->SetIsOn(_kept.isEmailAlowed);
    if (hasJoker)
        toggleIsAssistanAllowed->SetIsOn(_keptAssistant);
}

void PanelPermissions::OnBtnSaveClicked()
{
    const bool push = toggleIsNotificationAllowed->IsOn();
    if (push && !IsGranted()) {
        NotificationHelper::ForcePromptPermission("notification_settings_open");
    } else if (!push && IsGranted()) {
        // Coming back from the settings tells whether the user switched notifications off there.
        OnPauseStatusChange.Subscribe(this, [this](bool paused) {
            if (paused)
                return;
            OnPauseStatusChange.Unsubscribe(this);
            if (!IsGranted())
                EventPublisher::NotifyObservers("notification_settings_deny");
        });
        NotificationHelper::OpenNotificationSettings();
    }
    isSaved = true;
    SavePermissions(ReceiveDataPermissions{push, toggleIsSmsAllowed->IsOn(), toggleIsEMailAllowed->IsOn()},
                    toggleIsAssistanAllowed->IsOn() ? 1 : 0);
    if (push != _notificationInitialStatus) {
        _notificationInitialStatus = push;
        KinesisEventsObject::Instance()->SendConsentEvent("att_status", QString("settings"));
    }
}

void PanelPermissions::OnPause(bool paused)
{
    toggleIsNotificationAllowed->SetIsOn(IsGranted());
    if (!paused && isSaved) {
        isSaved = false;
        CreateDialog();
    }
    OnPauseStatusChange.Raise(paused);
}

// While the prompt or the settings are still open, the dialog waits for the return to the game.
// The assistant's answer counts for its holder only, who alone sees the choice.
void PanelPermissions::OnSetPermissionsResponse(const std::optional<bool>& saved, ErrorByte error, bool assistantKept,
                                                ErrorByte assistantError)
{
    if (!hasJoker)
        assistantError.reset();
    const bool refused = SaysNo(saved, error) || (hasJoker && SaysNo(assistantKept, assistantError));
    // A refused save is said, the switches show again what is kept, and there is nothing to announce at the next
    // return to the game.
    if (error || assistantError || refused) {
        const ErrorByte shown = error ? error : assistantError;
        Log::Warning("The permissions were not saved: {0}", shown ? QString::number(*shown) : QString("refused"));
        isSaved = false;
        ShowKept();
        Dialogs::ShowRefusal();
        return;
    }
    if (toggleIsNotificationAllowed->IsOn() == IsGranted() && !dialogCreated) {
        CreateDialog();
        isSaved = false;
    }
}

void PanelPermissions::CreateDialog()
{
    dialogCreated = true;
    DialogOkay& dialog = Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                                       Language::GetValue("TXT_DIALOG_ELECTION_REGISTRATION_SUCCESSFUL"));
    dialog.Destroyed.Subscribe(this, [this] { dialogCreated = false; });
}

} // namespace kestrova
