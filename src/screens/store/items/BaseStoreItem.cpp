/*
 * Keeps a product and its pack type, draws the shared parts of its card and passes a press of the
 * buy button to PurchaseManager. SetData stores the product before it calls the virtual SetView,
 * because the drawing steps there and in subclasses read the stored copy. Registration wires the
 * buttons and the store's tutorial event, and FollowTutorial frees the buttons through the same
 * TutorialFinished method.
 */
#include "screens/store/items/BaseStoreItem.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "core/Culture.h"
#include "core/Log.h"
#include "game/store/PurchaseManager.h"
#include "game/store/StoreInfo.h"
#include "platform/commerce/Billing.h"
#include "screens/store/PanelStore.h"
#include "user/UserManager.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

QString DiscountTagOf(const DataDiscount& discount)
{
    // The rate is a fraction: 0.25 gives 25, which is then written as a percentage. Without a rate
    // the percent part gets an empty string.
    const auto percent = discount.DiscountRate ? std::optional(*discount.DiscountRate * 100) : std::nullopt;
    return Format("{0} \n{1}", Culture::Percent(percent ? Culture::Number(*percent) : QString()), discount.TagContent);
}

QString ExtraInfoOf(const DataProduct& product)
{
    for (const DataProductContent& content : Items(product.Contents))
        if (!Text(content.ExtraInfo).isEmpty())
            return *content.ExtraInfo;
    return {};
}

} // namespace

void BaseStoreItem::SetData(const DataProduct& product, kestrova::PackType packType)
{
    _product = product;
    _packType = packType;
    // SetView is not reached on this way out, so a card that removes itself draws no price.
    if (!Billing::Instance()->IsReady()) {
        Log::Error("{0} is not found in the store catalog", product.Id);
        Destroy();
        return;
    }
    SetView();
    if (!PurchaseManager::StoreButtonsHasInfo())
        btnBuy->SetActive(false);
}

void BaseStoreItem::SetBg(const QColor& color, const QString& picture)
{
    background->SetArt(picture);
    SetBackgroundColor(color);
}

void BaseStoreItem::SetButtonBuyInteractable(bool value)
{
    btnBuy->SetInteractable(value);
    if (btnToolTip)
        btnToolTip->SetInteractable(value);
}

void BaseStoreItem::SetInfoPopupData(const DataStoreInfoPopup& popup)
{
    // Reads the product and pack type kept by SetData, so it has to come after that call.
    _popupData = StoreInfo::InfoFor(popup, Items(_product.Contents), _packType);
}

void BaseStoreItem::Registration()
{
    MyUI::Registration();
    PanelStore::TutorialFinished.Subscribe(this, &BaseStoreItem::TutorialFinished);
    btnBuy->Clicked.Subscribe(this, &BaseStoreItem::OnButtonBuyClicked);
    // The tooltip button raises the buy button's own event and so takes the same path, overrides
    // included.
    if (btnToolTip && PurchaseManager::StoreButtonsHasInfo())
        btnToolTip->Clicked.Subscribe(this, [this] { btnBuy->Clicked.Raise(); });
}

void BaseStoreItem::SetView()
{
    SetPrice(PurchaseManager::PriceText(_product.Id));
    SetButtonText(Text(_product.ButtonText));
    SetTagTitle(_product.Discount ? DiscountTagOf(*_product.Discount) : QString());
    SetExtraInfo(ExtraInfoOf(_product));
    oldPrice->SetActive(_product.OriginalProductName.has_value());
    oldPrice->SetText(PurchaseManager::PriceText(_product.OriginalProductName));
    SetHighlighted(_product.StoreBundle && _product.IsPurchaseActive);
}

void BaseStoreItem::OnButtonBuyClicked()
{
    EventPublisher::NotifyObservers(EnumName(_product.Type) + "_start");
    PurchaseManager::Instance()->StartBuying(_product);
}

void BaseStoreItem::SetContentViews()
{
    const auto& contents = Items(_product.Contents);
    // Three contents on a card with two slots show the first two; with one content the second slot
    // is left untouched.
    for (qsizetype place = 0; place < std::min<qsizetype>(contents.size(), contentSlots.size()); ++place)
        contentSlots[place]->Show(contents[place]);
}

Task<> BaseStoreItem::WaitForUser()
{
    return WaitUntil(this, [] { return UserManager::Instance()->IsInitialized(); });
}

Task<> BaseStoreItem::FollowTutorial()
{
    SetButtonBuyInteractable(false);
    co_await WaitForUser();
    // With the flag set the card is freed now, provided the purchase is active; otherwise it stays
    // locked until PanelStore raises TutorialFinished.
    if (TutorialFlags::Instance()->IsPanelStoreTutorial())
        TutorialFinished();
}

} // namespace kestrova
