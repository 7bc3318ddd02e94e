#pragma once

#include "core/Task.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "protocol/records/StoreRecords.h"
#include "screens/store/items/StoreItemContent.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// The card of one product: its price, discount and contents, and the button that starts buying it.
class BaseStoreItem : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBuy)
    /// Acts as the buy button.
    OPTIONAL_FIELD(Button, btnToolTip)
    FIELD(Label, oldPrice)
    /// The picture of the template's ItemGround.
    FIELD(Picture, background)
    FIELD_LIST(StoreItemContent, contentSlots)
    STATE(QString, price, Price, QString())
    STATE(QString, buttonText, ButtonText, QString())
    /// Empty without a discount.
    STATE(QString, tagTitle, TagTitle, QString())
    STATE(QString, extraInfo, ExtraInfo, QString())
    /// The look of a product that is in a bundle.
    STATE(bool, highlighted, Highlighted, false)
    STATE(QColor, backgroundColor, BackgroundColor, Qt::transparent)

public:
    virtual void SetData(const DataProduct& product, kestrova::PackType packType);
    virtual void SetBg(const QColor& color, const QString& picture);
    void SetButtonBuyInteractable(bool value);
    /// Keeps what `popup` says about this item's contents.
    void SetInfoPopupData(const DataStoreInfoPopup& popup);

    QString Id() const { return Text(_product.Id); }
    kestrova::PackType PackType() const { return _packType; }
    const std::optional<DataStoreInfoPopup>& PopupData() const { return _popupData; }
    Button* ButtonBuy() const { return btnBuy; }
    QQuickItem* OldPriceObject() const { return oldPrice; }

protected:
    void Registration() override;
    virtual void SetView();
    virtual void TutorialFinished() { SetButtonBuyInteractable(_product.IsPurchaseActive); }
    virtual void OnButtonBuyClicked();

    const DataProduct& Product() const { return _product; }
    /// Fills the slots in order. Contents beyond them are not shown.
    void SetContentViews();
    Task<> WaitForUser();
    /// Keeps the buttons off until the user is known, and then until the store's tutorial is over.
    Task<> FollowTutorial();

private:
    DataProduct _product;
    kestrova::PackType _packType = kestrova::PackType::Single;
    std::optional<DataStoreInfoPopup> _popupData{std::in_place};
};

} // namespace kestrova
