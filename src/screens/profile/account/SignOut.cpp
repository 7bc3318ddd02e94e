/*
 * Wipes the signed-in user from the device and then leads the screens back to the login state of
 * the onset panel. SignOut starts with ForgetUserOnDevice, which ends the session, deletes the
 * stored keys and resets the services that hold the user's data. Only then does it raise the
 * transition, empty the panel stack and dispose the state that the closed panels were reading.
 */
#include "screens/profile/account/SignOut.h"

#include "core/Async.h"
#include "foundation/lookup/PartnershipHelper.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "foundation/storage/RemotePrefs.h"
#include "foundation/views/UIManager.h"
#include "game/adverts/AdLimitService.h"
#include "game/squad/SquadService.h"
#include "game/squad/aftersave/SquadSavePopup.h"
#include "screens/popups/queue/InitialPanelReferrer.h"
#include "screens/profile/points/PanelUserTeamPointDetails.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/AccountInfoService.h"
#include "user/UserManager.h"
#include "user/state/LegendStatus.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

void ForgetUserOnDevice()
{
    using namespace PlayerPrefConstants;
    UserManager& user = *UserManager::Instance();
    user.EndSession();
    for (const char* key : {SR_CUSTOM_TOKEN_PREF, SR_CUSTOM_DEVICE_ID_PREF, SKIP_TUTORIAL, PARTNERSHIP_SEEN_DATA,
                            APPLE_USER_ID_KEY, TOKEN, UDID, PENALTY_TUTORIAL_PLAYED})
        LocalPrefs::Delete(key);
    // This key ends with a user id, so it cannot stand in the fixed list above; filters stored
    // under other ids stay.
    const QString filter = SAVED_FILTER_PREF + UserIdentity::Instance()->UserId().ToString();
    if (LocalPrefs::TryGet(filter))
        LocalPrefs::Delete(filter);
    DeleteOnUserChangedPrefs();
    InitialPanelReferrer::Instance()->EndSession();
    SquadSavePopup::Instance()->Dispose();
    PartnershipHelper::ResetSeenPartnerships();
    SquadService::Instance()->Dispose();
    AdLimitService::Instance()->Dispose();
    AccountInfoService::Instance()->Dispose();
    ViewUserTeamWeeklyPointDetails::ForgetSelection();
}

} // namespace

Task<> SignOut()
{
    // Comes before the first wait, so the stored token is already gone while the transition is
    // still coming up.
    ForgetUserOnDevice();
    // Keeps taps from reaching the old screens, whose user is already forgotten, until the
    // transition is up.
    UIManager::CanvasRaycasterEnabledChanged(false);
    co_await TransitionPanelHandler::Instance()->Activate();
    UIManager::CanvasRaycasterEnabledChanged(true);
    LegendStatus::Instance()->SetLegendState(LegendState::Default);
    // The stack is emptied before EnvironmentVariable is disposed, because panels such as the
    // badges and the points history read their seasons and weeks from it.
    co_await StandalonePanelService::ClearPanelStack();
    EnvironmentVariable::Instance()->Dispose();
    if (TutorialCanvas* canvas = TutorialCanvas::Instance())
        DestroyChildren(canvas);
    GameManager::ResettingTutorials.Raise();
    ActionQueueService::Instance()->Dispose();
    RemotePrefs::Instance()->Dispose();
    InitialPanelReferrer::Instance()->isPublicNoticeDialog = false;
    TutorialFlags::Instance()->SetSuggestionPopupSeen(false);
    co_await NextFrame();
    UIManager::CanvasRaycasterEnabledChanged(true);
    PanelService::OpenPanel(PanelTypes::Onset, PanelOnsetProvider::Data{.state = PanelOnsetState::Login});
}

} // namespace kestrova
