#pragma once

#include "core/Task.h"
#include "engine/controls/Controls.h"
#include "protocol/records/StoreRecords.h"
#include "ui/panels/base/MyUI.h"
#include "ui/widgets/utility/ScrollBusController.h"

#include <memory>

namespace kestrova {

class BaseStoreItem;
class StorePack;

/// A view of the store's list and its place in the order of packs and offer cards; an absent order comes first.
struct SortedStoreView
{
    QPointer<QQuickItem> view;
    std::optional<int> order;
};

/// How a pack of one kind looks and which items it makes.
class IPackViewStrategy
{
public:
    virtual ~IPackViewStrategy() = default;

    virtual void ApplyView(StorePack& pack);
    virtual BaseStoreItem* GenerateStoreItem(const DataProduct& product) = 0;

    StorePack* Pack() const { return _pack; }

protected:
    StorePack* _pack = nullptr;
};

/// Chooses the strategy of a category's pack.
struct StorePackStrategyFactory
{
    /// Fails for a kind that has no layout.
    static std::unique_ptr<IPackViewStrategy> CreateStrategy(const DataProductsCategory& category);
};

/// The block of the store that shows one category: its title, its information button and one item per product.
class StorePack : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnInfo)
    /// The membership packs' header; its button explains the pack as `btnInfo` does.
    FIELD(QQuickItem, objLegendPack)
    FIELD(Button, btnLegendInfo)
    /// Every other pack's header, with its title.
    FIELD(QQuickItem, objStandartPack)
    FIELD(Label, standartTitle)
    /// The parent of a membership pack's items.
    FIELD(QQuickItem, legendContent)
    /// The parent of every other pack's items.
    FIELD(QQuickItem, standartContent)
    /// The cards' pictures of a pack with several products, and of a pack with one.
    SETTING(QStringList, storeItemBackgroundPalette, {})
    SETTING(QString, singleItemBackground, {})
    /// The layout's heights and the items' paddings, in units of a 1080-wide screen.
    STATE(double, minimumHeight, MinimumHeight, 0)
    STATE(double, standartContentMinimumHeight, StandartContentMinimumHeight, 0)
    STATE(double, contentMinimumHeight, ContentMinimumHeight, 0)
    STATE(double, contentPaddingTop, ContentPaddingTop, 0)
    STATE(double, contentPaddingBottom, ContentPaddingBottom, 0)
    /// The invitation above a membership pack, shown while the user may still get the legend plate.
    FIELD(Button, bannerButton)
    FIELD(Picture, bannerImage)

public:
    void SetStrategy(std::unique_ptr<IPackViewStrategy> strategy) { _strategy = std::move(strategy); }
    void SetData(const DataProductsCategory& data);
    void Display() { _strategy->ApplyView(*this); }
    /// Makes an item for each product whose bundle has not ended. They join `items`.
    void SetProductListData(const std::vector<DataProduct>& products, QList<QPointer<BaseStoreItem>>& items);
    void SetScrollData(QList<int> ids) { _scrollBusData = {this, std::move(ids)}; }

    const DataProductsCategory& Category() const { return _dataCategory; }
    kestrova::PackType StorePackType() const { return _dataCategory.PackId; }
    const std::optional<DataStoreInfoPopup>& PopupInfo() const { return _popupInfo; }
    const std::vector<DataProduct>& DataProducts() const { return _dataProducts; }
    const ScrollBusData& GetScrollBusData() const { return _scrollBusData; }
    Button* InfoButton() const { return btnInfo; }
    Button* BannerButton() const { return bannerButton; }
    QQuickItem* StandartContentItem() const { return standartContent; }
    QQuickItem* LegendContentItem() const { return legendContent; }
    void SetTitle(const QString& title) { standartTitle->SetText(title); }
    /// Shows the membership header or the common one with the category's title.
    void ShowHeader(bool legend);
    /// The template's own kind: `Single` and `LegendOffer` have looks of their own, every other kind the common one.
    kestrova::PackType PackTypeForFactory() const { return kestrova::PackType(Variant()); }
    /// Shows the legend plate's invitation where the user has no plate yet and the server offers one.
    Task<> ShowLegendBanner();

    /// Whether the product belongs to a bundle that the server's clock says has ended.
    static bool HasEnded(const DataProduct& product);
    /// The palette entry for the card at `position` of `count` products, or none where the pack's single picture
    /// serves. An index past the palette takes its last picture; an empty palette gives none.
    static std::optional<int> PaletteIndex(int categoryType, int position, int count, int paletteSize);

protected:
    void Registration() override;

private:
    void OnBtnInfoClicked();

    std::unique_ptr<IPackViewStrategy> _strategy;
    DataProductsCategory _dataCategory;
    std::optional<DataStoreInfoPopup> _popupInfo;
    std::vector<DataProduct> _dataProducts;
    ScrollBusData _scrollBusData;
};

} // namespace kestrova
