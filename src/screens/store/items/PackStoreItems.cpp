#include "screens/store/items/PackStoreItems.h"

#include "user/UserManager.h"

namespace kestrova {

void PackStoreItem::SetView()
{
    BaseStoreItem::SetView();
    SetContentViews();
    FollowTutorial();
}

Task<> PackStoreItem::FollowTutorial()
{
    SetButtonBuyInteractable(false);
    co_await WaitForUser();
    if (UserManager::Instance()->IsPanelStoreTutorial())
        TutorialFinished();
}

} // namespace kestrova
