/*
 * Carries a waiting push choice or link from the moment Home is ready to the panel it points at.
 * TryEnqueueDeepLink only places Follow in the shared action queue; what is pending is looked up
 * when the queue runs that step, so a choice made in between still counts.
 */
#include "screens/home/DeepLinkHandler.h"

#include "analytics/engagement/CleverTapManager.h"
#include "foundation/queue/ActionQueueService.h"
#include "session/GameManager.h"
#include "session/notifications/FirebaseInitializer.h"
#include "ui/panels/links/DeepLinkHandleStrategy.h"
#include "ui/panels/links/DeepLinkManager.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

void DeepLinkHandler::Initialize()
{
    DeepLinkManager::Instance()->OnDeepLinkReceived.Subscribe(this, &GameManager::RestartGame);
}

void DeepLinkHandler::TryEnqueueDeepLink()
{
    if (TutorialFlags::Instance()->IsMainTutorial())
        ActionQueueService::Instance()->Enqueue({"DeepLink", this, Follow, TargetPanel::Home}, Priority::DeepLink);
}

Task<> DeepLinkHandler::Follow()
{
    // A panel chosen by a push goes first. A link pending at the same time is left untouched by
    // this run.
    if (const PanelTypes type = TakePushChosenPanel(); type != PanelTypes::Default)
        co_await PanelOpenDeepLinkHandleStrategy::OpenUntilLeft(type);
    else if (DeepLinkManager& links = *DeepLinkManager::Instance(); links.HasPendingDeepLink())
        co_await links.GetPendingDeepLink()();
}

PanelTypes DeepLinkHandler::TakePushChosenPanel()
{
    CleverTapManager& engagement = *CleverTapManager::Instance();
    FirebaseInitializer& messaging = *FirebaseInitializer::Instance();
    // If both services hold a choice, CleverTap's is taken and Firebase's is dropped by the resets
    // below.
    const PanelTypes type = engagement.DeepLinkSelectedType() != PanelTypes::Default ? engagement.DeepLinkSelectedType()
                                                                                     : messaging.DeepLinkSelectedType();
    // Both are cleared whichever was used, or a leftover choice would open its panel at the next
    // game start.
    engagement.SetDeepLinkSelectedType(PanelTypes::Default);
    messaging.SetDeepLinkSelectedType(PanelTypes::Default);
    return type;
}

} // namespace kestrova
