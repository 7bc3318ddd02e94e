/*
 * Shows a joker as bought or on offer: the state is read from the shown squad once the user is
 * known, and a completed purchase of the same product turns it to bought without another look at
 * the squad.
 */
#include "screens/store/items/StandardJokerItem.h"

#include "game/squad/ISquadScreen.h"
#include "game/squad/model/SquadData.h"
#include "game/store/PurchaseManager.h"

namespace kestrova {

void StandardJokerItem::Registration()
{
    BaseStoreItem::Registration();
    PurchaseManager::Instance()->OnPurchaseCompletedAction.Subscribe(this, [this](const DataBuyStoreProduct& purchase) {
        if (purchase.ProductId == Id())
            SetButtons(true);
    });
}

void StandardJokerItem::SetView()
{
    BaseStoreItem::SetView();
    SetContentViews();
    CheckIfHasBeenPurchased();
}

Task<> StandardJokerItem::CheckIfHasBeenPurchased()
{
    btnBuy->SetInteractable(Product().IsPurchaseActive);
    co_await WaitForUser();
    // No squad screen, or no shown squad, counts as not purchased; without a screen the time is
    // shown as well.
    const ISquadScreen* screen = ISquadScreen::Find();
    const SquadData* squad = screen ? screen->ShownSquad() : nullptr;
    SetShowsTime(!screen || !screen->ShowsPastWeek());
    const JokerRewardTypes joker = PurchaseManager::GetJokerRewardType(Product().Type);
    SetButtons(squad && Holds(squad->WeeklyJokers, joker));
}

void StandardJokerItem::SetButtons(bool purchased)
{
    SetPurchased(purchased);
    btnBuy->SetActive(!purchased && PurchaseManager::StoreButtonsHasInfo());
    if (Product().ValidUntil)
        specialOfferTimer->StartTimer(*Product().ValidUntil);
}

} // namespace kestrova
