#pragma once

#include "core/Task.h"
#include "engine/controls/Controls.h"
#include "protocol/records/StoreRecords.h"
#include "screens/store/items/SpecialOfferTimer.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// Which products of an offer show an effect with their icon, by content kind: in front of the icon or behind it.
/// A kind in both lists shows in front.
class StoreItemVFXData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    SETTING(QList<int>, frontKinds, {})
    SETTING(QList<int>, behindKinds, {})

public:
    bool IsFront(int kind) const { return frontKinds.contains(kind); }
    bool IsBehind(int kind) const { return !IsFront(kind) && behindKinds.contains(kind); }
};

/// One product of an offer, with its name and icon.
class SpecialOfferItem : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, textProductName)
    FIELD(Picture, imageProduct)
    /// The icon's effect, as the card's effect data gives it for the product's kind.
    STATE(bool, effectFront, EffectFront, false)
    STATE(bool, effectBehind, EffectBehind, false)

public:
    void Init(const QString& name) { textProductName->SetText(name); }
    Picture* ImageProduct() const { return imageProduct; }
};

/// A time-limited bundle as a card: its pictures, which a finger slides through, the discount, both prices, the
/// products, the time left and the buy button. Its template is chosen by the bundle's design.
class SpecialOfferView : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, titleImage)
    FIELD(Picture, bgImage)
    /// The effects of the products' icons; a card without it shows none.
    OPTIONAL_FIELD(StoreItemVFXData, storeItemVFXData)
    FIELD(Label, descriptionText)
    FIELD(Label, priceTextOriginal)
    FIELD(Label, priceTextDiscounted)
    FIELD(Label, badgeText)
    FIELD(QQuickItem, badge)
    /// Where the products go; a card without it shows none.
    OPTIONAL_FIELD(QQuickItem, specialOfferParent)
    FIELD(Button, buttonPurchase)
    /// A tap on the card shows its next picture.
    OPTIONAL_FIELD(Button, buttonSlide)
    FIELD(DragArea, swipeArea)
    FIELD(SpecialOfferTimer, timer)
    /// The pictures to slide through, for the dots; fewer than two show none.
    STATE(int, slideCount, SlideCount, 0)
    STATE(int, currentIndex, CurrentIndex, 0)
    /// The card is filled and its pictures are in. Until then it keeps its place in a list, unseen.
    STATE(bool, loaded, Loaded, false)

public:
    using PurchaseAction = std::function<void(const DataBuyStoreProduct&)>;

    /// A swipe beyond this distance, in canvas units, changes the picture.
    static constexpr double SwipeDistance = 100;

    /// Fills the card and shows it once its pictures are in. A picture that cannot be had leaves its place empty.
    virtual Task<> SetVisual(DataBundle bundle, std::function<void()> onEnd, PurchaseAction onPurchase);
    const std::optional<DataBundle>& Bundle() const { return _currentBundle; }
    void ButtonPurchaseInteractable(bool value) { buttonPurchase->SetInteractable(value); }
    bool IsFirstView() const { return CurrentIndex() == 0; }
    bool IsLastView() const;
    Task<> SlideTo(int index);

    /// The card must go: it cannot be priced.
    Event<> closeOffer;

protected:
    void Registration() override;
    Task<> ChangeView(int index);
    Task<> CreateBackground(QString url);
    Picture* BackgroundImage() const { return bgImage; }

private:
    void SetPriceText(const OptionalText& storeId, Label* text);
    void CreateItem(const DataProductContent& content, std::vector<Task<bool>>& loads);
    void OnButtonPurchaseClicked();
    void OnPurchaseCompleted(const DataBuyStoreProduct& record);
    void OnDragged(const DragGesture& gesture);
    QString EventName(const char* suffix) const;

    std::optional<DataBundle> _currentBundle;
    PurchaseAction _onPurchaseCompleted = [](const DataBuyStoreProduct&) {};
    bool _hasSwiped = false;
    bool _canSlide = true;
};

/// The card of an offer among the store's packs: with its title, an information button and the store's picture.
class SpecialOfferViewStore : public SpecialOfferView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, buttonInfo)
    FIELD(Label, titleText)
    /// What the card shows where the offer has no store picture.
    STATE(bool, usesLocalBackground, UsesLocalBackground, true)

public:
    Task<> SetVisual(DataBundle bundle, std::function<void()> onEnd, PurchaseAction onPurchase) override;

protected:
    void Registration() override;

private:
    Task<> FollowTutorial();
    void OnButtonInfoClicked();
};

} // namespace kestrova
