#pragma once

#include "protocol/records/JokerRecords.h"
#include "protocol/records/QuestionRecords.h"
#include "screens/store/packs/StorePack.h"
#include "ui/panels/base/NavbarElement.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"
#include "ui/widgets/paging/SliderView.h"

namespace kestrova {

class ViewBannerSource;

/// The store: the catalogue's categories as packs of items, in the order the server gives them.
class PanelStore : public StandalonePanel, public ITitleHeader, public INavbarElement
{
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the packs.
    FIELD(QQuickItem, contentView)
    /// The area of the packs, hidden while the store is empty.
    FIELD(QQuickItem, middleView)
    FIELD(QQuickItem, viewStoreEmpty)
    FIELD(ScrollBusController, scrollBusController)

public:
    /// The store screen in sight, or null.
    static PanelStore* Instance() { return _instance && _instance->isVisible() ? _instance.data() : nullptr; }
    /// The store in sight again, the one kept from its last open where there is one, else a new one.
    static PanelStore& Open();

    /// Closing the store hides it: its packs stay built for the next open, which only refreshes what changed.
    void DeActivate() override { SetActive(false); }

    bool NavbarEnabled() const override { return true; }
    kestrova::NavbarButtonType NavbarButtonType() const override { return kestrova::NavbarButtonType::Store; }
    TitleHeaderView::Data TitleHeaderData() override;

    /// Scrolls to the first pack that holds a content of that kind.
    void ScrollToPack(ProductRefType packType) { RedirectTo(scrollBusController->Find(EnumNumber(packType))); }
    void ScrollToFreeJoker() { RedirectToPack(PackType::FreeJoker); }
    /// Explains the legend membership and scrolls to its pack.
    void OnBtnLegendInfoClicked();
    /// Runs `action` once the packs are built.
    void WhenBuilt(std::function<void(PanelStore&)> action);
    void ScrollToPackWhenBuilt(ProductRefType packType)
    {
        WhenBuilt([packType](PanelStore& store) { store.ScrollToPack(packType); });
    }
    /// Opens the joker box. It needs no live store.
    static void OpenInnerPanelJokerBox(bool isFree);
    /// Opens the question that wins the free joker, or the joker box where the server has none to ask. It needs no
    /// live store.
    static void ShowFreeJokerQuestion(const std::optional<DataQuestionAnswer>& data, std::optional<std::uint8_t> error);
    /// The store id of the catalogue's first product of that kind. It needs no live store.
    static std::optional<QString> GetProduct(ProductRefType type);
    QQuickItem* GetMiddleView() const { return middleView; }
    /// The packs are built and no scroll to one of them has ended since.
    bool IsReady() const { return _isReady; }
    /// The packs have been built once.
    bool IsBuilt() const { return _built; }
    void ScrollToLegendPack() { RedirectToPack(PackType::Legend); }
    SliderView* Slider() const { return _sliderView; }

    /// The items of every pack; the packs that have not come into sight yet make theirs first.
    const QList<QPointer<BaseStoreItem>>& StoreItems();
    const std::vector<SortedStoreView>& StoreProducts() const { return _storeProducts; }
    const std::vector<SortedStoreView>& StoreBundles() const { return _storeBundles; }

    /// The packs are built from fresh catalogue data and laid out.
    Event<> StoreDataReceived;
    /// The list has moved, until the store's lesson is over.
    Event<> ScrollEventActionTutorialPanelStore;
    /// The store's tutorial has ended: the buy buttons may be pressed.
    static inline Event<> TutorialFinished;

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void OnStart() override;
    void UnRegistration() override;

private:
    void SetStoreProducts(std::optional<DataStore>& newData);
    Task<> AnnounceBuilt();
    void FitSlider();
    void ClearPreviousStoreProducts();
    void DisplayStoreProducts(const std::vector<std::pair<DataProductsCategory, std::vector<DataProduct>>>& packs);
    void ReorderStoreProducts();
    /// Makes the items of the packs that are in sight or a screen away from it.
    void FillPacksInSight();
    /// Moves the list with `pack` where it changes height above sight, so that what is in sight stays where it was.
    void KeepInSightWhenGrowing(StorePack& pack);
    /// Makes the items of the packs still without them that `due` chooses.
    void FillPacks(const std::function<bool(const StorePack&)>& due);
    /// Scrolls to a part of the list once the packs above it have their items and so their final heights.
    Task<> RedirectTo(QPointer<QQuickItem> target);
    /// The pack of that kind, where there is one; else whatever holds a content of the same number.
    void RedirectToPack(PackType kind);
    void SetBundles(const OptionalList<DataBundle>& bundles);
    void CreateSpecialOfferView(const DataBundle& bundle);
    void OnGiftJoker(const std::optional<DataGiftJoker>& data);

    static inline QPointer<PanelStore> _instance;
    QList<QPointer<BaseStoreItem>> _storeItems;
    /// A pack below the first screen and the products whose items it makes once it comes near sight. Until then it
    /// stands at the height of its kind, so every place in the list is known.
    struct UnfilledPack
    {
        QPointer<StorePack> pack;
        std::vector<DataProduct> products;
    };
    std::vector<UnfilledPack> _unfilled;
    std::vector<SortedStoreView> _storeProducts;
    std::vector<SortedStoreView> _storeBundles;
    std::optional<DataProductsCategory> _legendCategory;
    /// Made by the first build that needs it, and kept.
    QPointer<SliderView> _sliderView;
    /// The store's banner, the slider's first page while a category slides.
    QPointer<ViewBannerSource> _bannerCell;
    /// What the packs and the offer cards on screen were built from; a build from the same skips making them anew.
    QByteArray _productsBuiltFrom;
    QByteArray _bundlesBuiltFrom;
    Subscription _pendingScroll;
    /// While the list moves with a pack above sight, from within the arrangement of the packs.
    bool _isMovingWithAPack = false;
    bool _isReady = false;
    bool _built = false;
};

} // namespace kestrova
