/*
 * Adapts the offer card to the store's list by adding a title, an information button and a picture
 * of its own. SetVisual lets the base class fill the card first and then replaces the background.
 * The buy button is locked while the store tutorial is open, and the TutorialFinished event
 * unlocks it.
 */
#include "core/Async.h"
#include "game/store/PurchaseManager.h"
#include "game/store/StoreInfo.h"
#include "screens/store/PanelStore.h"
#include "screens/store/offers/SpecialOfferView.h"
#include "user/UserManager.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

void SpecialOfferViewStore::Registration()
{
    SpecialOfferView::Registration();
    buttonInfo->Clicked.Subscribe(this, &SpecialOfferViewStore::OnButtonInfoClicked);
    PanelStore::TutorialFinished.Subscribe(this, [this] { ButtonPurchaseInteractable(true); });
    FollowTutorial();
}

Task<> SpecialOfferViewStore::FollowTutorial()
{
    co_await WaitUntil(this, [] { return UserManager::Instance()->IsInitialized(); });
    // The flag can be read only once the user is initialized, hence the wait above.
    if (!TutorialFlags::Instance()->IsPanelStoreTutorial())
        ButtonPurchaseInteractable(false);
}

Task<> SpecialOfferViewStore::SetVisual(DataBundle bundle, std::function<void()> onEnd, PurchaseAction onPurchase)
{
    // The title is the bundle's, so it is written once the bundle is known.
    titleText->SetText(Text(bundle.Title));
    // Copied now because the bundle is moved into the base call below.
    const OptionalText storeBackground = bundle.StoreBackgroundImage;
    co_await SpecialOfferView::SetVisual(std::move(bundle), std::move(onEnd), std::move(onPurchase));
    SetUsesLocalBackground(!storeBackground);
    // Loaded after the base has finished, so that this picture replaces the popup background in
    // the same picture field.
    if (storeBackground)
        co_await CreateBackground(*storeBackground);
}

void SpecialOfferViewStore::OnButtonInfoClicked()
{
    const auto& bundle = Bundle();
    if (!bundle || !bundle->Product)
        return;
    if (const auto category = PurchaseManager::Instance()->GetCategory(Text(bundle->Product->Id)))
        StoreInfo::ShowInfo(*category, Items(bundle->Product->Contents));
}

} // namespace kestrova
