/*
 * Builds the store from the purchase manager's catalogue and bundles, and keeps one screen alive
 * between opens. SetStoreProducts and SetBundles each remember the data they last built from and
 * rebuild only when it differs. Packs outside the slider are made at once but without their items,
 * which FillPacks adds when a pack nears sight or when someone needs them all. AnnounceBuilt ends
 * a build after the layout has settled, and only then do the actions handed to WhenBuilt run.
 * Packs, items and unfilled entries belong together and are cleared together.
 */
#include "screens/store/PanelStore.h"
#include "screens/store/StoreCatalogue.h"

#include "foundation/queue/ActionQueueService.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/Templates.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SoundManager.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerManager.h"
#include "platform/commerce/Billing.h"
#include "protocol/Codec.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/store/dialogs/DialogLegendInfo.h"
#include "screens/store/dialogs/DialogRefCodeGiftJoker.h"
#include "screens/store/items/BaseStoreItem.h"
#include "screens/store/offers/SpecialOfferView.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/Providers.h"
#include "user/state/ServerSwitches.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserJokers.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kestrova {

PanelStore& PanelStore::Open()
{
    const QPointer<PanelStore> kept = _instance;
    // A store that is already being destroyed may still be registered here, and must not be
    // brought back.
    if (!kept || IsDoomed(kept))
        return Providers::Create<PanelStore>();
    BringToFront(kept);
    kept->SetActive(true);
    return *kept;
}

TitleHeaderView::Data PanelStore::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_MARKET_HEADER_TITLE")};
}

// At most one action waits: a new call drops the one before it, so the store does not scroll to
// two places in turn. Once the store has been built the action runs at once, within the call.
void PanelStore::WhenBuilt(std::function<void(PanelStore&)> action)
{
    _pendingScroll.Cancel();
    if (_built) {
        action(*this);
        return;
    }
    _pendingScroll = StoreDataReceived.SubscribeOnce(this, [this, action] { action(*this); });
}

void PanelStore::OnBtnLegendInfoClicked()
{
    if (!_legendCategory || !_legendCategory->PopupInfo) {
        Log::Warning("There is no popup info for Legend Info");
        return;
    }
    DialogLegendInfo& dialog =
        Require(PanelService::CreateDialog<DialogLegendInfo>(DialogOkayType::LegendInfo), "The dialog");
    dialog.SetAutoClose(true);
    dialog.SetInfoPopupData(*_legendCategory->PopupInfo);
    RedirectToPack(PackType::Legend);
}

// The packs are searched by kind first; failing that, the number is looked up among the scroll
// targets. If neither has it, RedirectTo gets null and does nothing.
void PanelStore::RedirectToPack(PackType kind)
{
    for (const SortedStoreView& entry : _storeProducts) {
        auto* pack = qobject_cast<StorePack*>(entry.view.data());
        if (pack && pack->StorePackType() == kind) {
            RedirectTo(pack);
            return;
        }
    }
    RedirectTo(scrollBusController->Find(EnumNumber(kind)));
}

Task<> PanelStore::RedirectTo(QPointer<QQuickItem> target)
{
    if (!target)
        co_return;
    // The pending layout is carried out first, since the target's place is read right after it.
    contentView->ensurePolished();
    const double place = target->mapToItem(contentView, QPointF()).y();
    // Each unfilled pack down to the target is filled first, because items made later would push
    // the target away from the place scrolled to.
    FillPacks([this, place](const StorePack& pack) { return pack.mapToItem(contentView, QPointF()).y() <= place; });
    // The items that were just made lay themselves out before the place is taken.
    co_await NextFrame();
    // The target may have been destroyed by a rebuild during that frame; the pointer is then null
    // and nothing scrolls.
    if (target)
        scrollBusController->Redirect(target);
}

// Fills every pack that is still waiting, near sight or not, so that the list is complete. A
// caller pays for building them all at once.
const QList<QPointer<BaseStoreItem>>& PanelStore::StoreItems()
{
    FillPacks([](const StorePack&) { return true; });
    return _storeItems;
}

void PanelStore::FillPacksInSight()
{
    if (_unfilled.empty())
        return;
    // The packs' arrangement is under way, and must not be asked for again from within: the packs come once it ends.
    if (_isMovingWithAPack) {
        FrameLoop::Instance()->Post(this, [this] { FillPacksInSight(); });
        return;
    }
    contentView->ensurePolished();
    // A screen beyond sight, so that a fling finds its packs made; until the list is laid out, the screen's height.
    const double reach = 2 * (middleView->height() > 0 ? middleView->height() : height());
    // In a view 900 high the limit is 1800, measured from the view's top. Packs above the view
    // have a negative place and are always due.
    FillPacks([this, reach](const StorePack& pack) { return pack.mapToItem(middleView, QPointF()).y() < reach; });
}

void PanelStore::KeepInSightWhenGrowing(StorePack& pack)
{
    // A pack above sight that grows or shrinks, as when its banner's picture comes in, moves the list with it, so that
    // what the player looks at stays where it was.
    auto* list = qobject_cast<ScrollArea*>(middleView);
    if (!list)
        return;
    // Say a pack 100 high has its top at -300 and grows to 250: its old bottom, at -200, was above
    // the view, so the list moves on by 150. A pack still partly in view moves nothing, and
    // neither does a list that rests at its top.
    connect(&pack, &QQuickItem::heightChanged, this,
            [this, list, packPointer = QPointer(&pack), before = pack.height()]() mutable {
                if (!packPointer)
                    return;
                const double after = packPointer->height();
                const double top = packPointer->mapToItem(middleView, QPointF()).y();
                if (top + before <= 0 && list->ScrollPosition() > 0) {
                    // Moving the list can bring FillPacksInSight in through Scrolled while the
                    // layout is still at work; this flag makes it wait, and is reset on leaving
                    // the block.
                    const QScopedValueRollback moving(_isMovingWithAPack, true);
                    list->SetScrollPosition(list->ScrollPosition() + after - before);
                }
                // Updated on each change, even when the list was not moved, so that the next
                // difference is taken from the latest height.
                before = after;
            });
}

void PanelStore::FillPacks(const std::function<bool(const StorePack&)>& due)
{
    // The list is emptied before the loop, which puts back what is not due yet, in the same order.
    // A call that comes in while a pack is being filled therefore cannot fill the same pack again.
    // Entries whose pack is gone or doomed are dropped.
    std::vector<UnfilledPack> unfilled = std::exchange(_unfilled, {});
    for (UnfilledPack& entry : unfilled) {
        if (!entry.pack || IsDoomed(entry.pack))
            continue;
        if (due(*entry.pack))
            entry.pack->SetProductListData(entry.products, _storeItems);
        else
            _unfilled.push_back(std::move(entry));
    }
}

void PanelStore::OpenInnerPanelJokerBox(bool isFree)
{
    PanelService::OpenPanel(PanelTypes::JokerBox, PanelJokerBoxProvider::Data{.isFree = isFree});
}

std::optional<QString> PanelStore::GetProduct(ProductRefType type)
{
    return StoreCatalogue::FirstProductOf(type);
}

void PanelStore::Initialize()
{
    StandalonePanel::Initialize();
    // A second store gives way to the first and destroys itself, leaving the registered one
    // untouched.
    if (_instance && !IsDoomed(_instance)) {
        Log::Warning("A store screen is open already.");
        Destroy();
        return;
    }
    _instance = this;
}

void PanelStore::Registration()
{
    StandalonePanel::Registration();
    PurchaseManager& purchases = *PurchaseManager::Instance();
    purchases.OnStoreDataRefresh.Subscribe(this,
                                           [this] { SetStoreProducts(PurchaseManager::Instance()->DataStore()); });
    // Prices that arrive after the catalogue make the packs that could not be built before.
    TutorialFinished.Subscribe(this, [this] {
        if (_sliderView)
            _sliderView->TutorialFinished();
    });
    if (auto* list = qobject_cast<ScrollArea*>(middleView))
        list->Scrolled.Subscribe(this, [this](double) { FillPacksInSight(); });
    // The view's height sets the reach, so a taller view can bring further packs near sight
    // without any scrolling.
    connect(middleView, &QQuickItem::heightChanged, this, &PanelStore::FillPacksInSight);
    if (auto* list = qobject_cast<ScrollArea*>(middleView);
        list && !TutorialFlags::Instance()->IsPanelStoreTutorial()) {
        // Scrolling is passed on to the tutorial only until it finishes; the subscription then
        // cancels itself through the copy held below.
        const Subscription forwarding =
            list->Scrolled.Subscribe(this, [this](double) { ScrollEventActionTutorialPanelStore.Raise(); });
        TutorialFinished.Subscribe(this, [forwarding] { forwarding.Cancel(); });
    }
    Billing::Instance()->Ready.Subscribe(this, [this] {
        SetStoreProducts(PurchaseManager::Instance()->DataStore());
        SetBundles(PurchaseManager::Instance()->DataBundleList());
    });
    purchases.OnBundleDataListRefresh.Subscribe(this,
                                                [this] { SetBundles(PurchaseManager::Instance()->DataBundleList()); });
    ServerManager& server = *ServerManager::Instance();
    scrollBusController->Arrived.Subscribe(this, [this] { _isReady = false; });
    // The server sends it unasked, and only a store in sight takes it: the one kept hidden between opens lets it pass.
    server.RegisterHandler<Opcodes::GiftJokerRefNo>(
        this, [this](const std::optional<DataGiftJoker>& data, std::optional<std::uint8_t>) {
            if (isVisible())
                OnGiftJoker(data);
        });
}

void PanelStore::OnShown()
{
    StandalonePanel::OnShown();
    // A second store that gave way in Initialize must not build or send anything.
    if (_instance != this)
        return;
    // At each open, as the store is kept between them.
    SoundManager::MainSoundAction({.primary = true, .filtered = true});
    ServerManager::Instance()->Send<Opcodes::OpenPanel>(EnumNumber(PanelTypes::Joker), {.showLoading = false});
    // A kept store opens at its top, as a new one does.
    if (auto* list = qobject_cast<ScrollArea*>(middleView))
        list->SetScrollPosition(0);
    if (_sliderView)
        _sliderView->StartOver();
    // Both calls return early or only announce when their data is unchanged, so reopening a kept
    // store does not rebuild it.
    SetBundles(PurchaseManager::Instance()->DataBundleList());
    SetStoreProducts(PurchaseManager::Instance()->DataStore());
}

void PanelStore::OnStart()
{
    StandalonePanel::OnStart();
    ActionQueueService::Instance()->TryInvokeNextAction();
}

void PanelStore::SetBundles(const OptionalList<DataBundle>& bundles)
{
    if (!bundles)
        return;
    // The cards ask the shop for their prices.
    QByteArray inputs(1, Billing::Instance()->IsReady() ? '1' : '0');
    // The shop's readiness is the first byte, so the same bundles are built again once the shop
    // becomes ready and the cards can get their prices.
    for (const DataBundle& bundle : *bundles)
        inputs += Encode(bundle);
    if (std::exchange(_bundlesBuiltFrom, inputs) == inputs)
        return;
    // The old cards are destroyed and all are made anew, even if a single bundle changed. A card
    // that is already gone casts to null and is skipped.
    for (const SortedStoreView& entry : _storeBundles) {
        if (auto* card = qobject_cast<MyUI*>(entry.view.data()))
            card->Destroy();
    }
    _storeBundles.clear();
    for (const DataBundle& bundle : *bundles) {
        if (bundle.Product && bundle.IsShownInStore)
            CreateSpecialOfferView(bundle);
    }
    ReorderStoreProducts();
}

// The bundle must have its product, which SetBundles checks before calling. An offer with no
// template is logged and left out, and the others still appear.
void PanelStore::CreateSpecialOfferView(const DataBundle& bundle)
{
    if (bundle.Product->CategoryType == 4)
        return;
    auto* card = Templates::Instance()->Create<SpecialOfferViewStore>(contentView, EnumNumber(bundle.BundleType));
    if (!card) {
        Log::Error("[PanelStore] The offer {0} has no card.", bundle.Title);
        return;
    }
    // The callback can be called after a rebuild has destroyed the card, so it holds a guarded
    // pointer and then does nothing.
    const QPointer<SpecialOfferViewStore> guarded = card;
    card->SetVisual(
        bundle,
        [guarded] {
            if (guarded)
                guarded->SetActive(false);
        },
        [](const DataBuyStoreProduct&) {});
    _storeBundles.push_back({card, bundle.StoreOrder});
}

void PanelStore::ShowFreeJokerQuestion(const std::optional<DataQuestionAnswer>& data, std::optional<std::uint8_t> error)
{
    if (error) {
        Dialogs::ShowRefusal();
        return;
    }
    if (data) {
        PanelService::OpenPanel(PanelTypes::QuestionFreeJoker,
                                PanelQuestionFreeJokerProvider::Data{.dataQuestionFreeJoker = *data});
        return;
    }
    // Neither an error nor a question came. The free joker box opens unless the usages say that
    // the free one is used; usages not yet known count as unused.
    const auto& usages = UserJokers::Instance()->DataJokerUsages();
    if (!usages || !usages->IsFreeUsed)
        OpenInnerPanelJokerBox(true);
}

// A push without its record has nothing to offer and opens no dialog.
void PanelStore::OnGiftJoker(const std::optional<DataGiftJoker>& data)
{
    if (!data)
        return Log::Warning("A joker gift came without its record.");
    // While the tutorial flag is not set, a gift also tells the server that the store's tutorial
    // is over.
    if (!TutorialFlags::Instance()->IsPanelStoreTutorial())
        ServerManager::Instance()->Send<Opcodes::TutorialIsOver>(QString("PanelStore"));
    DialogRefCodeGiftJoker& dialog = Require(PanelService::CreateDialog<DialogRefCodeGiftJoker>(), "The gift dialog");
    dialog.SetData(data);
}

void PanelStore::UnRegistration()
{
    // A second store that gave way also passes here, and must not unregister the one in use.
    if (_instance == this)
        _instance = nullptr;
    StandalonePanel::UnRegistration();
}

void PanelStore::SetStoreProducts(std::optional<DataStore>& newData)
{
    if (!newData) {
        Log::Error("Error while getting store products");
        // Forgetting the inputs makes a later catalogue with the same packs build again, which
        // also brings the hidden list back.
        _productsBuiltFrom.clear();
        viewStoreEmpty->setVisible(true);
        middleView->setVisible(false);
        return;
    }
    try {
        const StoreCatalogue::Packs packs = StoreCatalogue::OnSale(*newData);
        const QByteArray inputs = StoreCatalogue::BuildInputs(packs);
        // An unchanged catalogue keeps its packs but is still announced, which sets _isReady again
        // and tells the listeners.
        if (_built && inputs == _productsBuiltFrom) {
            AnnounceBuilt();
            return;
        }
        // The inputs stay empty until the build is through. If it throws halfway, the next call
        // does not take the partial list for a finished one and builds again.
        _productsBuiltFrom.clear();
        ClearPreviousStoreProducts();
        DisplayStoreProducts(packs);
        // The packs must stand in their final order before the next call judges by position which
        // of them are near sight.
        ReorderStoreProducts();
        FillPacksInSight();
        viewStoreEmpty->setVisible(_storeProducts.empty());
        middleView->setVisible(!_storeProducts.empty());
        _productsBuiltFrom = inputs;
        AnnounceBuilt();
    } catch (const std::exception& error) {
        Log::Error("[PanelStore] The packs were not built: {0}", error);
    }
}

Task<> PanelStore::AnnounceBuilt()
{
    // The new packs lay themselves out before anyone scrolls to them.
    co_await NextFrame();
    FitSlider();
    FillPacksInSight();
    // The slider's new height and the items just made need a frame of their own before positions
    // can be relied on.
    co_await NextFrame();
    _isReady = true;
    // Set before the event is raised, so that a listener calling WhenBuilt from within it is
    // served at once instead of waiting for the next build.
    _built = true;
    StoreDataReceived.Raise();
}

void PanelStore::FitSlider()
{
    if (!_sliderView)
        return;
    double tallest = 0;
    double pageHeight = 0;
    for (const SortedStoreView& entry : _storeProducts) {
        // A pack whose parent is no longer contentView has been taken in by the slider, so only
        // pages are measured. With a tallest page of 520 in pages 480 high, the slider grows by
        // 40.
        if (entry.view && entry.view->parentItem() != contentView) {
            tallest = std::max(tallest, entry.view->implicitHeight());
            pageHeight = entry.view->height();
        }
    }
    // A page whose texts wrap (a longer language) makes the slider taller rather than being cut off.
    if (tallest > pageHeight)
        _sliderView->setImplicitHeight(_sliderView->implicitHeight() + tallest - pageHeight);
}

void PanelStore::ClearPreviousStoreProducts()
{
    for (const SortedStoreView& entry : _storeProducts) {
        if (auto* pack = qobject_cast<MyUI*>(entry.view.data()))
            pack->Destroy();
    }
    // The items and the unfilled entries refer to the packs just destroyed, so they go as well.
    // The slider itself is kept for the next build.
    _storeProducts.clear();
    _storeItems.clear();
    _unfilled.clear();
    if (_bannerCell)
        std::exchange(_bannerCell, nullptr)->Destroy();
    // A missing catalogue may have hidden the list. SetStoreProducts hides it again if no pack
    // comes of the new build.
    middleView->setVisible(true);
}

void PanelStore::DisplayStoreProducts(const StoreCatalogue::Packs& packs)
{
    // A country not yet known counts as not allowed: no slider or banner is made, and
    // membership-deal packs are left out.
    const bool countryAllowed = UserIdentity::Instance()->IsCountryAllowed().value_or(false);
    // Made once and used again by later builds. A missing template throws, which ends the whole
    // build in SetStoreProducts, unlike a category without a strategy, which is only skipped.
    if (countryAllowed && !_sliderView) {
        _sliderView = Templates::Instance()->Create<SliderView>(contentView);
        if (!_sliderView)
            throw Error("The store's slider has no template.");
    }
    // The store's banner opens the slider's pages, once however many categories slide.
    if (countryAllowed && std::ranges::any_of(ServerSwitches::Instance()->DataBannerSource(), [](const auto& banner) {
            return banner.BannerType == BannerTypes::Store;
        })) {
        _bannerCell = Templates::Instance()->Create<ViewBannerSource>(contentView);
        if (!_bannerCell)
            throw Error("The store's banner has no template.");
        _bannerCell->SetBannerTypes(BannerTypes::Store);
        _bannerCell->Init();
    }
    QList<QQuickItem*> pages;
    int legendOfferIndex = 0;
    for (const auto& [category, products] : packs) {
        // This also holds for a category with no products at all, so an empty one gets no pack.
        if (std::ranges::all_of(products, &StorePack::HasEnded))
            continue;
        if (!countryAllowed && category.PackId == PackType::LegendOffer)
            continue;
        std::unique_ptr<IPackViewStrategy> strategy;
        try {
            strategy = StorePackStrategyFactory::CreateStrategy(category);
        } catch (const Error& error) {
            // One category that this client cannot show must not cost the others.
            Log::Error("[PanelStore] {0}", error);
            continue;
        }
        // Single and membership-deal packs have looks of their own; every other kind shares the common one.
        const bool ownLook = category.PackId == PackType::Single || category.PackId == PackType::LegendOffer;
        auto* pack = Templates::Instance()->Create<StorePack>(contentView, ownLook ? EnumNumber(category.PackId) : 0);
        if (!pack)
            throw Error("The store pack has no template.");
        if (category.IsSlide && _sliderView) {
            // The banner joins just before the first sliding pack. With the banner, one pack and
            // then a membership deal, the deal's index is 2.
            if (_bannerCell && pages.empty())
                pages.append(_bannerCell);
            if (category.PackId == PackType::LegendOffer && legendOfferIndex == 0)
                legendOfferIndex = int(pages.size());
            pages.append(pack);
        }
        pack->SetStrategy(std::move(strategy));
        pack->SetData(category);
        pack->Display();
        // The slider's pages stand in the first screen; a pack in the list makes its items once it is near sight.
        if (category.IsSlide && _sliderView) {
            pack->SetProductListData(products, _storeItems);
        } else {
            _unfilled.push_back({pack, products});
            KeepInSightWhenGrowing(*pack);
        }
        QList<int> ids;
        for (const DataProduct& product : products) {
            for (const DataProductContent& content : Items(product.Contents))
                ids.append(content.ProductContentType);
        }
        // The content types go in before the scroll data is read on the next line, so that the
        // pack can be found by what its products contain.
        pack->SetScrollData(ids);
        scrollBusController->AddScrollDataList(pack->GetScrollBusData());
        _storeProducts.push_back({pack, category.Order});
        // Kept for the info button, which needs this category's popup text.
        if (category.PackId == PackType::Legend)
            _legendCategory = category;
    }
    // A banner that no sliding category took is not shown.
    if (_bannerCell && pages.empty())
        std::exchange(_bannerCell, nullptr)->Destroy();
    if (_sliderView) {
        _sliderView->Init(pages, legendOfferIndex);
        _sliderView->setVisible(!pages.empty());
    }
}

void PanelStore::ReorderStoreProducts()
{
    std::vector<SortedStoreView> entries = _storeProducts;
    entries.insert(entries.end(), _storeBundles.begin(), _storeBundles.end());
    // Entries without an order come first, and equal ones keep their places, packs before bundles.
    // A pack of order 3, a pack without one and a bundle of order 3 become: the pack without, the
    // pack of 3, the bundle.
    std::ranges::stable_sort(entries, [](const SortedStoreView& a, const SortedStoreView& b) {
        return !a.order ? b.order.has_value() : b.order && *a.order < *b.order;
    });
    // Bringing each entry to the end in turn leaves them in sorted order. The slider is not among
    // the entries, so it stays ahead of them.
    for (const SortedStoreView& entry : entries) {
        // The slider's pages keep the order in which it took them.
        if (!entry.view || entry.view->parentItem() != contentView)
            continue;
        // Moving an item to the end of its parent's children moves it to the end of a layout. It stays in the
        // window, so nothing of it is built for the scene anew.
        BringToFront(entry.view);
    }
}

} // namespace kestrova
