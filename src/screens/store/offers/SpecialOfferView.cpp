/*
 * Fills an offer card from a bundle, lets the user page through its background pictures and
 * reports purchases. SetVisual stores the bundle, writes texts, prices and products at once, and
 * then waits for the pictures before it marks the card as loaded. The slide button and the swipe
 * area both go through SlideTo and ChangeView, with _canSlide and _hasSwiped holding back steps
 * that overlap. Buying goes out through PurchaseManager and comes back through its completion
 * event to the callback given to SetVisual.
 */
#include "screens/store/offers/SpecialOfferView.h"

#include "analytics/EventPublisher.h"
#include "core/Culture.h"
#include "core/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/sound/SFXManager.h"
#include "game/store/PurchaseManager.h"
#include "platform/commerce/Billing.h"

#include <cmath>

namespace kestrova {

namespace {

/// The discount as a whole percent, rounded up, with the badge's title below it.
QString BadgeOf(const DataBundle& bundle)
{
    // A rate such as 0.15 is a hair above 15 percent in binary: that hair must not round up.
    const auto percent = int(std::ceil(bundle.DiscountRate * 100 - 1e-6));
    // Fractions round up: a rate of 0.125 is 12.5 percent and shows as 13.
    return Format("{0}\n{1}", Culture::Percent(Culture::Number(percent)), bundle.BadgeTitle);
}

} // namespace

// Also true when there are no pictures, since index 0 is not below -1; the slide button then does
// nothing.
bool SpecialOfferView::IsLastView() const
{
    return CurrentIndex() >= SlideCount() - 1;
}

void SpecialOfferView::Registration()
{
    MyUI::Registration();
    buttonPurchase->Clicked.Subscribe(this, &SpecialOfferView::OnButtonPurchaseClicked);
    if (buttonSlide) {
        buttonSlide->Clicked.Subscribe(this, [this] {
            if (_canSlide && !IsLastView())
                SlideTo(CurrentIndex() + 1);
        });
    }
    swipeArea->Dragged.Subscribe(this, &SpecialOfferView::OnDragged);
    // Lifting the finger clears both guards, so that the next drag starts afresh.
    swipeArea->Released.Subscribe(this, [this](QPointF) {
        _hasSwiped = false;
        _canSlide = true;
    });
    PurchaseManager::Instance()->OnPurchaseCompletedAction.Subscribe(this, &SpecialOfferView::OnPurchaseCompleted);
}

Task<> SpecialOfferView::SetVisual(DataBundle bundle, std::function<void()> onEnd, PurchaseAction onPurchase)
{
    std::vector<Task<bool>> loads;
    SetLoaded(false);
    // Stored before the first use of ChangeView and the button handlers, which read the bundle
    // from here and not from the parameter.
    _currentBundle = bundle;
    if (bundle.TitleImage)
        loads.push_back(ShowRemotePicture(titleImage, bundle.TitleImage, Days(30)));
    const auto& backgrounds = Items(bundle.PopupBackgroundImage);
    SetSlideCount(int(backgrounds.size()));
    // Awaited with the others: the texts and items go in at once, so that the card has its size before its pictures
    // come, and what lies below it in the store stays where it is.
    std::optional<Task<>> slide;
    // Starts from the current index, not from 0, so a card that is filled again keeps its place if
    // that picture still exists.
    if (bundle.PopupBackgroundImage)
        slide = ChangeView(CurrentIndex());
    if (!Text(bundle.ButtonText).isEmpty())
        buttonPurchase->SetText(*bundle.ButtonText);
    descriptionText->SetText(Text(bundle.Description));
    badgeText->SetText(BadgeOf(bundle));
    // If billing is not ready this raises closeOffer, and the rest of the card is filled all the
    // same.
    SetPriceText(bundle.Product ? bundle.Product->Id : std::nullopt, priceTextDiscounted);
    if (bundle.MainProductName)
        SetPriceText(bundle.MainProductName, priceTextOriginal);
    else
        badge->setVisible(false);
    // Kept for OnPurchaseCompleted; until this point the member's default, which does nothing, is
    // in place.
    _onPurchaseCompleted = std::move(onPurchase);
    if (specialOfferParent && bundle.Product) {
        for (const DataProductContent& content : Items(bundle.Product->Contents))
            CreateItem(content, loads);
    }
    // onEnd runs when the bundle's time is up; the panel uses it to move on to its next card.
    timer->StartTimer(bundle.EndDate, std::move(onEnd));
    // A picture that fails leaves its place empty; the offer still shows.
    for (Task<bool>& load : loads)
        co_await load;
    if (slide)
        co_await *slide;
    SetLoaded(true);
}

// Needs billing to be ready, as the price comes from the store catalog. Otherwise the label keeps
// its text and closeOffer asks the owner to take the card away.
void SpecialOfferView::SetPriceText(const OptionalText& storeId, Label* text)
{
    if (!Billing::Instance()->IsReady()) {
        Log::Error("{0} is not found in the store catalog", storeId);
        closeOffer.Raise();
        return;
    }
    text->SetText(PurchaseManager::PriceText(storeId));
}

// Adds one product under specialOfferParent, so the caller checks that this parent exists. The
// icon's load is only started here and joins loads, which SetVisual awaits with the other
// pictures.
void SpecialOfferView::CreateItem(const DataProductContent& content, std::vector<Task<bool>>& loads)
{
    auto* item = Templates::Instance()->Create<SpecialOfferItem>(specialOfferParent);
    if (!item)
        throw Error("The offer's product has no template.");
    item->Init(Text(content.Title));
    if (storeItemVFXData) {
        item->SetEffectFront(storeItemVFXData->IsFront(content.ProductContentType));
        item->SetEffectBehind(storeItemVFXData->IsBehind(content.ProductContentType));
    }
    loads.push_back(ShowRemotePicture(item->ImageProduct(), content.IconUrl, Days(90)));
}

Task<> SpecialOfferView::ChangeView(int index)
{
    const auto& backgrounds = Items(_currentBundle ? _currentBundle->PopupBackgroundImage : std::nullopt);
    if (index < 0 || index >= qsizetype(backgrounds.size()))
        co_return;
    co_await CreateBackground(Text(backgrounds[index]));
    // Set after the load has ended, so that the dots do not run ahead of the picture.
    SetCurrentIndex(index);
}

Task<> SpecialOfferView::CreateBackground(QString url)
{
    co_await ShowRemotePicture(bgImage, url, Days(30));
}

Task<> SpecialOfferView::SlideTo(int index)
{
    if (index < 0 || index >= SlideCount())
        co_return;
    // Blocks further taps and drags while the picture loads; otherwise two loads could compete for
    // the same background.
    _canSlide = false;
    co_await ChangeView(index);
    _hasSwiped = false;
    _canSlide = true;
}

// Turns a drag into at most one step per call. With three pictures and index 0, an offset of -120
// moves to index 1, while 120 changes nothing because there is no earlier picture. An offset of
// exactly 100 is still too short.
void SpecialOfferView::OnDragged(const DragGesture& gesture)
{
    if (!_currentBundle || SlideCount() < 2 || !_canSlide || _hasSwiped)
        return;
    const double distance = gesture.Offset().x();
    if (std::abs(distance) <= SwipeDistance)
        return;
    // Set even at the first or last picture, so that the rest of that drag is ignored too.
    _hasSwiped = true;
    if (distance < 0 && !IsLastView())
        SlideTo(CurrentIndex() + 1);
    else if (distance > 0 && !IsFirstView())
        SlideTo(CurrentIndex() - 1);
}

// Requires a bundle with a product; both callers check this first. The whole name is put in lower
// case, the type's name included.
QString SpecialOfferView::EventName(const char* suffix) const
{
    return ("bundle_" + EnumName(_currentBundle->Product->Type) + suffix).toLower();
}

void SpecialOfferView::OnButtonPurchaseClicked()
{
    SFXManager::ButtonClickSoundAction();
    if (!_currentBundle || !_currentBundle->Product) {
        Log::Error("{0} product is null!", _currentBundle ? _currentBundle->Title : std::nullopt);
        return;
    }
    // The last argument names the place the purchase came from. The analytics events follow once
    // the request has been handed over.
    PurchaseManager::Instance()->Purchase(Text(_currentBundle->Product->Id), _currentBundle->Id, "special_offer");
    EventPublisher::NotifyObservers("iap_start");
    EventPublisher::NotifyObservers(EventName("_start"));
}

void SpecialOfferView::OnPurchaseCompleted(const DataBuyStoreProduct& record)
{
    if (!_currentBundle || !_currentBundle->Product) {
        Log::Error("{0} product is null!", _currentBundle ? _currentBundle->Title : std::nullopt);
        return;
    }
    EventPublisher::NotifyObservers(EventName("_completed"));
    _onPurchaseCompleted(record);
}

} // namespace kestrova
