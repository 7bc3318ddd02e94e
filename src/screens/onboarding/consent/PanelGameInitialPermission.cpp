/*
 * Decides at start-up between two paths by whether PLAYER_PREFS_PERMISSION is stored. Without it,
 * the user passes three steps, of which the second asks for the notification permission and the
 * third collects the consents; storing those writes the key, so the next start takes the later
 * path. With it, the notification permission is compared with the last recorded one and the splash
 * scene loads directly. An HTTP failure on either path shows the connection dialog, whose retry
 * makes the decision again.
 */
#include "screens/onboarding/consent/PanelGameInitialPermission.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "platform/analytics/EngagementService.h"
#include "session/SceneService.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "session/notifications/NotificationHelper.h"
#include "ui/panels/base/Canvases.h"
#include "user/state/UserConsents.h"

namespace kestrova {

namespace {

constexpr Seconds PauseAfterPrompt = 500ms;

int NotificationPermissionFlag()
{
    return NotificationHelper::IsNotificationPermissionGranted() ? 1 : 0;
}

// Stores the current state as the new reference for CheckNotificationStatus, so the same state is
// not reported again on the next run.
void RecordNotificationPermission(const QString& screen)
{
    LocalPrefs::Set(PlayerPrefConstants::NOTIFICATION_PERMISSIONS, NotificationPermissionFlag());
    KinesisEventsObject::Instance()->SendConsentEvent(KinesisEventsObject::ConsentTypes::NOTIFICATION, screen);
}

/// Reports a permission that has changed since the last run.
void CheckNotificationStatus()
{
    const int granted = NotificationPermissionFlag();
    // The default of -1 matches neither 0 nor 1, so a run with nothing stored yet always reports.
    // With 0 stored and the permission now granted, 1 differs from 0: the new value is recorded
    // and the allow event is sent.
    if (LocalPrefs::GetInt(PlayerPrefConstants::NOTIFICATION_PERMISSIONS, -1) == granted)
        return;
    RecordNotificationPermission("initial");
    EventPublisher::NotifyObservers(granted ? EventsConstants::INITIAL_NOTIFICATION_ALLOW
                                            : EventsConstants::INITIAL_NOTIFICATION_DENY);
}

// Writes the answers both to the preferences, for later runs, and to UserConsents, for the running
// session. A refused notice is stored as 0 and does not stop the first run from counting as done.
void StoreConsents(bool terms, bool notice)
{
    using namespace PlayerPrefConstants;
    LocalPrefs::Set(PLAYER_PREFS_KVKK, notice ? 1 : 0);
    LocalPrefs::Set(PLAYER_PREFS_TOS, terms ? 1 : 0);
    // Last, because a consent that is not stored counts as given.
    LocalPrefs::Set(PLAYER_PREFS_PERMISSION, true);
    UserConsents::Instance()->SetIsKvkkAccepted(notice);
    UserConsents::Instance()->SetIsTermOfUseAccepted(terms);
}

} // namespace

void PanelGameInitialPermission::Initialize()
{
    BasePanel::Initialize();
    AddCanvases();
    CheckPermission();
}

void PanelGameInitialPermission::Registration()
{
    BasePanel::Registration();
    // A retry starts from the stored key again, not from the point that failed.
    _noConnection.Retry.Subscribe(this, &PanelGameInitialPermission::CheckPermission);
    btnFirstPanel->Clicked.Subscribe(this, [this] { ShowStep(objSecondPanel); });
    for (Button* button : {btnSecondPanel, btnNext})
        button->Clicked.Subscribe(this, &PanelGameInitialPermission::OnBtnPermissionClicked);
    // Once only, because OnBtnLogin stores the consents and loads a scene; a second press during
    // the curtain's animation must not repeat that.
    objThirdPanel->Finished.SubscribeOnce(this, &PanelGameInitialPermission::OnBtnLogin);

    EngagementService::Instance()->PushPermissionResponded.Subscribe(
        this, &PanelGameInitialPermission::OnPushPermissionComplete);
    // The system's prompt may send the application to the background instead of answering.
    AppLifecycle::Instance()->PauseChanged.Subscribe(this, [this](bool paused) {
        // Ordinary returns to the foreground also arrive here; the request flag makes
        // OnPushPermissionComplete ignore those that come before the user has asked for the
        // prompt.
        if (!paused)
            OnPushPermissionComplete();
    });
}

Task<> PanelGameInitialPermission::CheckPermission()
{
    try {
        co_await (LocalPrefs::TryGet(PlayerPrefConstants::PLAYER_PREFS_PERMISSION) ? BeginLaterRun() : BeginFirstRun());
    } catch (const HttpClientException&) {
        _noConnection.Show();
    }
}

Task<> PanelGameInitialPermission::BeginFirstRun()
{
    // The step is chosen before the curtain lifts, so the user does not see the other steps behind
    // it.
    ShowStep(objFirstPanel);
    co_await TransitionPanelHandler::Instance()->Deactivate();
    EventPublisher::NotifyObservers(EventsConstants::PERMISSION_OPEN);
}

Task<> PanelGameInitialPermission::BeginLaterRun()
{
    co_await EndOfFrame();
    co_await NotificationHelper::TryPromptInitialPermission(EventsConstants::NOTIFICATION_LOGIN_ALLOW);
    // Runs after the prompt, so that an answer just given is what gets compared and recorded.
    CheckNotificationStatus();
    EventPublisher::NotifyObservers(EventsConstants::SPLASH_START);
    co_await SceneService::LoadSceneAsync(SceneDatabase::SplashScene);
}

void PanelGameInitialPermission::ShowStep(const QQuickItem* step)
{
    // Exactly the given step stays visible, so showing the same one twice changes nothing. That
    // matters for the third, which both OnBtnPermissionClicked and OnPushPermissionComplete show.
    for (QQuickItem* each : std::array<QQuickItem*, 3>{objFirstPanel, objSecondPanel, objThirdPanel})
        each->setVisible(each == step);
}

Task<> PanelGameInitialPermission::OnBtnPermissionClicked()
{
    // Both buttons lead here, so both are shut before the first wait; otherwise a second press
    // could start another prompt.
    btnNext->SetInteractable(false);
    btnSecondPanel->SetInteractable(false);
    // Set before the prompt opens, because the response or the return to the foreground may come
    // while this method is still waiting.
    _isPermissionRequested = true;

    co_await EndOfFrame();
    // A prompt that fails must not keep the newcomer from the consents.
    co_await Succeeds(NotificationHelper::TryPromptInitialPermission({}));
    co_await Delay(PauseAfterPrompt);

    EventPublisher::NotifyObservers(EventsConstants::PERMISSION_COMPLETE);
    ShowStep(objThirdPanel);
    EventPublisher::NotifyObservers(NotificationPermissionFlag() ? EventsConstants::ALLOW_NOTIFICATION
                                                                 : EventsConstants::DENY_NOTIFICATION);
}

void PanelGameInitialPermission::OnPushPermissionComplete()
{
    // The response event and the resume can both follow one prompt. The first to arrive clears the
    // flag and records the permission; the other finds it false and leaves.
    if (!std::exchange(_isPermissionRequested, false))
        return;
    ShowStep(objThirdPanel);
    EventPublisher::NotifyObservers(EventsConstants::PERMISSION_COMPLETE);
    RecordNotificationPermission("permission_screen");
}

Task<> PanelGameInitialPermission::OnBtnLogin()
{
    StoreConsents(objThirdPanel->IsTermOfUseAccepted(), objThirdPanel->IsKvkkAccepted());
    // Opacity hides the step without changing its visibility, while the curtain closes.
    objThirdPanel->setOpacity(0);
    EventPublisher::NotifyObservers(EventsConstants::PRIVACY_COMPLETE);
    // The curtain must be closed before the scene changes, so the load is awaited after it.
    co_await TransitionPanelHandler::Instance()->Activate();
    co_await SceneService::LoadSceneAsync(SceneDatabase::SplashScene);
}

} // namespace kestrova
