/*
 * Checks how the store panel is laid out, rebuilt, scrolled, kept and priced, with a signed-in
 * player and a test server behind it. Most tests open the panel, let it settle, then change
 * something it depends on, such as the catalogue, the scroll position or the joker state, and
 * compare the views before and after. PurchaseManager holds the live catalogue, and raising its
 * refresh event makes the open store build itself again. The helpers work on scene positions,
 * since the packs lie partly in a sideways slider and partly in a vertical list.
 */
#include "screens/store/PanelStore.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SoundManager.h"
#include "game/store/PurchaseManager.h"
#include "protocol/ErrorCodes.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/store/dialogs/DialogStandardInfo.h"
#include "screens/store/items/PackStoreItems.h"
#include "support/journey/Journey.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/widgets/paging/PageView.h"
#include "ui/widgets/paging/SliderView.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

struct PanelStoreTest : Journey
{
    PanelStoreTest() { LaunchSignedIn(server.NewPlayer()); }

    // Gives the store now in front. After a LeaveScreen this can be the same object as before, so
    // a reference from an earlier call may still be the current one.
    PanelStore& OpenStore(PanelTypes type = PanelTypes::Joker)
    {
        Await(PanelService::OpenPanel(type));
        return *WaitFor<PanelStore>();
    }

    // Sorts by height in the scene because the views have different parents, whose own `y` values
    // cannot be compared. The sort must be stable: two slider pages at 120 and a pack at 500 keep
    // the slider pages in the order the store lists them, where another sort could swap the two.
    static QList<PackType> ShownPacks(const PanelStore& store)
    {
        QList<std::pair<double, PackType>> packs;
        for (const SortedStoreView& entry : store.StoreProducts())
            packs.append(
                {entry.view->mapToScene({}).y(), qobject_cast<StorePack*>(entry.view.data())->StorePackType()});
        // The slider's pages stand side by side, in the order in which it took them.
        std::ranges::stable_sort(packs, {}, &std::pair<double, PackType>::first);
        QList<PackType> kinds;
        for (const auto& pack : packs)
            kinds.append(pack.second);
        return kinds;
    }

    // Hands out the manager's own catalogue, so edits reach the next rebuild. `value()` throws
    // when there is none, so this cannot be called while the catalogue is taken away.
    static DataStore& Catalogue() { return PurchaseManager::Instance()->DataStore().value(); }

    // Null when no pack of that kind is on show. Views that are not a StorePack are passed over.
    static StorePack* PackOf(const PanelStore& store, PackType kind)
    {
        for (const SortedStoreView& entry : store.StoreProducts())
            if (auto* pack = qobject_cast<StorePack*>(entry.view.data()); pack && pack->StorePackType() == kind)
                return pack;
        return nullptr;
    }

    static ScrollView& List(const PanelStore& store) { return *qobject_cast<ScrollView*>(store.GetMiddleView()); }

    /// Whether the item lies wholly inside the store's list as it is scrolled.
    static bool InSight(const PanelStore& store, const QQuickItem& item)
    {
        const QRectF place = item.mapRectToItem(store.GetMiddleView(), QRectF(0, 0, item.width(), item.height()));
        // The edges count as inside: in a list 600 high, an item 200 high at 400 ends at exactly
        // 600 and is in sight, while at 401 it is not.
        return place.top() >= 0 && place.bottom() <= store.GetMiddleView()->height();
    }
};

TEST_F(PanelStoreTest, OpeningShowsThePacksInOrderAndABuyIsGranted)
{
    PanelStore& store = OpenStore();
    Settle();
    EXPECT_EQ(server.Requests<Opcodes::OpenPanel>().back(), EnumNumber(PanelTypes::Joker));
    // Home's full music gives way to the first layer, muffled.
    EXPECT_EQ(SoundManager::CurrentLayers(), (MusicLayerChoice{true, false, true}));
    // The sliding categories stand in the slider at the top.
    EXPECT_EQ(ShownPacks(store),
              QList<PackType>({PackType::LegendOffer, PackType::Triple, PackType::FreeJoker, PackType::Legend,
                               PackType::Single, PackType::Double, PackType::Mono, PackType::KPass}));
    ASSERT_TRUE(store.Slider());
    EXPECT_TRUE(store.Slider()->isVisible());
    // The store's banner is the slider's first page, once, though two categories slide.
    const QList<ViewBannerSource*> banners = FindAll<ViewBannerSource>();
    ASSERT_EQ(banners.size(), 1);
    int pages = 0;
    for (const SortedStoreView& entry : store.StoreProducts()) {
        // Slider pages share the banner's parent. Packs in the vertical list have another and are
        // skipped, which leaves the legend offer and the triple for the count of 2.
        if (entry.view->parentItem() != banners.front()->parentItem())
            continue;
        ++pages;
        EXPECT_LT(banners.front()->mapToScene({}).x(), entry.view->mapToScene({}).x());
    }
    EXPECT_EQ(pages, 2);
    // A player without a plate is invited to one above the membership pack.
    const auto legend = std::ranges::find_if(store.StoreProducts(), [](const SortedStoreView& entry) {
        return qobject_cast<StorePack*>(entry.view.data())->StorePackType() == PackType::Legend;
    });
    ASSERT_NE(legend, store.StoreProducts().end());
    auto* legendPack = qobject_cast<StorePack*>(legend->view.data());
    Expect([legendPack] { return legendPack->BannerButton()->isVisible(); }, "the plate's invitation");
    EXPECT_TRUE(Shows(Tr("TXT_MARKET_HEADER_TITLE")));
    Shot("store");

    auto* captain = std::ranges::find_if(store.StoreItems(), [](const QPointer<BaseStoreItem>& item) {
                        return item->Id() == PanelStore::GetProduct(ProductRefType::SecondCaptain);
                    })->data();
    Tap(captain->ButtonBuy());
    WaitFor<DialogStandardInfo>();
    EXPECT_TRUE(Shows(Tr("TXT_STORE_PURCHASE_DONE")));
    // One tap on buy must send one such request, so a doubled order would show here.
    EXPECT_EQ(server.Count(Opcodes::GetBundlesWithProductId), 1);
}

// The title is a child that travels with its pack's page, so it has to be moved back against the
// slide to look still. The test reads its scene position at three slider positions: on the page, a
// quarter of the way off, and on the page before.
TEST_F(PanelStoreTest, ASlidingPacksTitleHoldsStillAboveItsSlidingCards)
{
    PanelStore& store = OpenStore();
    Settle();
    StorePack* triple = PackOf(store, PackType::Triple);
    ASSERT_TRUE(triple);
    auto* header = triple->property("objStandartPack").value<QQuickItem*>();
    PageView& pages = *store.Slider()->findChild<PageView*>();
    // The left edge of the slider's window, where the title has to stay at each position tried
    // below.
    const double left = pages.mapToScene({}).x();
    // The banner is the slider's first page, so the pack has a page before it.
    const int page = int(std::lround(triple->x() / triple->width()));
    // The page number is the pack's `x` divided by its width, so 800 over 400 gives 2. It must be
    // above 0 because the position of page - 1 is asked for next.
    ASSERT_GT(page, 0);
    const double shown = pages.PositionOf(page);
    const double before = pages.PositionOf(page - 1);
    pages.SetPosition(shown);
    EXPECT_NEAR(header->mapToScene({}).x(), left, 1);
    EXPECT_EQ(header->opacity(), 1);
    EXPECT_TRUE(header->isEnabled());

    // A quarter of the way to the page before it.
    pages.SetPosition(shown + (before - shown) / 4);
    // With the page at 400 and the one before it at 0, the slider now stands at 300. The title
    // fades faster than the cards move: fading evenly over the whole way would leave 0.75, above
    // the upper bound of 0.7.
    EXPECT_GT(triple->mapToScene({}).x(), left + 10) << "the cards are on their way";
    EXPECT_NEAR(header->mapToScene({}).x(), left, 1);
    EXPECT_GT(header->opacity(), 0.3);
    EXPECT_LT(header->opacity(), 0.7);
    pages.SetPosition(before);
    EXPECT_NEAR(header->mapToScene({}).x(), left, 1);
    EXPECT_EQ(header->opacity(), 0);
    EXPECT_FALSE(header->isEnabled()) << "a hidden title's button leaves the shown one its taps";
}

TEST_F(PanelStoreTest, ABillingServiceThatFailsIsAWarningAndTheStoreStillOpens)
{
    // The fixture has already launched once with a working service, so the failure is set first
    // and the client is then quit and launched again to meet it.
    server.FailWeb("/products");
    Quit();
    LaunchSignedIn(server.NewPlayer());
    EXPECT_TRUE(OpenStore().isVisible());
    Settle();
    EXPECT_GE(Logged("The store could not reach the billing service: Error transferring"), 1);
    // The failure has to be caught and logged as a warning, not escape as an unhandled error.
    EXPECT_EQ(Logged("Unhandled error"), 0);
}

TEST_F(PanelStoreTest, ACatalogueRebuildDropsWhatIsNotOnSaleAndReordersThePacks)
{
    PanelStore& store = OpenStore();
    Settle();
    const int before = store.StoreItems().size();
    DataStore& catalogue = Catalogue();
    for (DataProductsCategory& category : *catalogue.ListCategories) {
        // An order below the others puts Mono first in the vertical list, yet only third overall,
        // because the two sliding packs stay in the slider above it.
        if (category.PackId == PackType::Mono)
            category.Order = -1;
    }
    for (const auto& [id, products] : *catalogue.ListProducts) {
        // The loop gives the entries as const, so each list is looked up again by its id to be
        // changed.
        auto& listed = *catalogue.ListProducts->Find(id);
        // Renames the product to one the billing service does not list, which is what makes the
        // rebuild leave its item out.
        if (!listed->empty() && listed->front().Type == ProductRefType::SecondCaptain)
            listed->front().OriginalProductName = "kestrova.not_on_sale";
    }
    PurchaseManager::Instance()->OnStoreDataRefresh.Raise();
    Settle();
    EXPECT_EQ(ShownPacks(store),
              QList<PackType>({PackType::LegendOffer, PackType::Triple, PackType::Mono, PackType::FreeJoker,
                               PackType::Legend, PackType::Single, PackType::Double, PackType::KPass}));
    // Exactly one item fewer: the rebuild neither leaves the old items in the list nor drops
    // others.
    EXPECT_EQ(store.StoreItems().size(), before - 1);
    EXPECT_FALSE(PurchaseManager::Instance()->GetProductFromStore(ProductRefType::SecondCaptain));
    // A QPointer turns null when its object is deleted, so a null here would mean the list still
    // names an item of the old build.
    for (const QPointer<BaseStoreItem>& item : store.StoreItems())
        EXPECT_TRUE(item);
}

TEST_F(PanelStoreTest, AnEmptyStoreIsShownAndHiddenAgainOnAGoodBuild)
{
    PanelStore& store = OpenStore();
    Settle();
    // Takes the catalogue out but keeps it, so the same data can be put back for the second half.
    std::optional<DataStore> held = std::exchange(PurchaseManager::Instance()->DataStore(), std::nullopt);
    PurchaseManager::Instance()->OnStoreDataRefresh.Raise();
    EXPECT_TRUE(Shows(Tr("TXT_STORE_EMPTY_TITLE")));
    EXPECT_FALSE(store.GetMiddleView()->isVisible());
    Shot("store-empty");

    // Put back before the event is raised, as the rebuild reads whatever the manager holds at that
    // moment.
    PurchaseManager::Instance()->DataStore() = std::move(held);
    PurchaseManager::Instance()->OnStoreDataRefresh.Raise();
    EXPECT_FALSE(Shows(Tr("TXT_STORE_EMPTY_TITLE")));
    EXPECT_TRUE(store.GetMiddleView()->isVisible());
}

TEST_F(PanelStoreTest, TheScrollingScreensOpenTheStoreAtTheirPack)
{
    // Names a product, not a pack. The store has to find the pack that sells it, here Mono, and
    // scroll there.
    const auto openAtTheAssistant = [] {
        return PanelService::OpenPanel(
            PanelTypes::ScrollStore,
            PanelScrollStoreProvider::Data{.ProductTypeToScroll = ProductRefType::AssistantAutoFill});
    };
    Await(openAtTheAssistant());
    PanelStore& store = *WaitFor<PanelStore>();
    Settle();
    EXPECT_GT(List(store).ScrollPosition(), 0);
    EXPECT_EQ(PanelStore::Instance(), &store);
    // The pack far down lands in sight with its items, though it had none before the scroll.
    StorePack* mono = PackOf(store, PackType::Mono);
    ASSERT_TRUE(mono);
    // Items are made only when a pack comes near, so the scroll itself has to bring them about,
    // and the pack's height changes while it is being aimed at.
    EXPECT_FALSE(mono->DataProducts().empty());
    Expect([&] { return InSight(store, *mono); }, "the pack in sight");

    // Another scrolling number opened from the store keeps the store in front and scrolls it.
    Await(PanelService::OpenPanel(PanelTypes::FreeJoker));
    Settle();
    // The same object must answer to both panel numbers; a second store over the first would fail
    // here.
    EXPECT_EQ(PanelStore::Instance(), &store);
    Expect([&] { return InSight(store, *PackOf(store, PackType::FreeJoker)); }, "the free joker in sight");
}

// Packs start without items and grow when they get them. The growth must not push the pack the
// player is looking at, so its place is measured before and after the packs below are filled.
TEST_F(PanelStoreTest, PacksBelowTheFirstScreenMakeTheirItemsAsTheyComeNearWithoutMovingWhatIsInSight)
{
    PanelStore& store = OpenStore();
    Settle();
    StorePack* last = PackOf(store, PackType::KPass);
    StorePack* single = PackOf(store, PackType::Single);
    ASSERT_TRUE(last && single);
    EXPECT_TRUE(last->DataProducts().empty());

    List(store).SetScrollPosition(single->y());
    Settle();
    // Measured against the list's window, not its content, so it is the place the player sees.
    const double place = single->mapToItem(store.GetMiddleView(), QPointF()).y();
    // The end as it is known before the last packs have their items. The store must still have the
    // last pack wholly in sight once they are made.
    List(store).SetScrollPosition(List(store).MaxPosition());
    Settle();
    EXPECT_FALSE(last->DataProducts().empty());
    EXPECT_TRUE(InSight(store, *last));
    // Back to the same scroll position: had anything above grown meanwhile, `single` would now
    // stand at another place.
    List(store).SetScrollPosition(single->y());
    EXPECT_DOUBLE_EQ(single->mapToItem(store.GetMiddleView(), QPointF()).y(), place);
    Shot("store-end");
}

// Leaving hides the store instead of deleting it. The second open must reuse it yet look like a
// new one, with list, slider and music at their start; the third must rebuild, since the joker
// state changed while it was away.
TEST_F(PanelStoreTest, AStoreOpenedAgainIsTheKeptOneAndIsBuiltAnewOnlyWhereSomethingChanged)
{
    const auto opens = [this] {
        return std::ranges::count(server.Requests<Opcodes::OpenPanel>(), EnumNumber(PanelTypes::Joker));
    };
    PanelStore& store = OpenStore();
    Settle();
    // QPointers tell keeping from rebuilding: they turn null if the panel or the pack is deleted,
    // where a plain pointer would dangle.
    const QPointer<PanelStore> kept = &store;
    const QPointer<QQuickItem> pack = store.StoreProducts().front().view;
    auto* slider = Find<SliderView>();
    ASSERT_TRUE(slider);
    const int firstCard = slider->CurrentIndex();
    Advance(5s);
    ASSERT_NE(slider->CurrentIndex(), firstCard) << "the slider moves on by itself";
    // Moves the list off its start, so that finding it at 0 after the next open proves a reset.
    List(store).SetScrollPosition(List(store).MaxPosition() / 2);
    LeaveScreen(PanelTypes::Joker);
    ASSERT_TRUE(kept);
    // A kept store is alive but is not the current one, so code that asks for the instance gets
    // null while it is hidden.
    EXPECT_FALSE(PanelStore::Instance());
    EXPECT_FALSE(store.isVisible());
    // Another screen's music plays meanwhile.
    SoundManager::MainSoundAction({.primary = true, .secondary = true});

    EXPECT_EQ(&OpenStore(), kept.data());
    Settle();
    EXPECT_EQ(PanelStore::Instance(), kept.data());
    EXPECT_EQ(store.StoreProducts().front().view, pack);
    // A kept store still reports each open to the server.
    EXPECT_EQ(opens(), 2);
    EXPECT_EQ(List(store).ScrollPosition(), 0);
    EXPECT_EQ(slider->CurrentIndex(), firstCard) << "and starts over at its first card, as a new store's does";
    EXPECT_TRUE(Shows(Tr("TXT_MARKET_HEADER_TITLE")));
    EXPECT_EQ(SoundManager::CurrentLayers(), (MusicLayerChoice{true, false, true}));

    // The free joker used while the store was away: its packs show it, built anew.
    LeaveScreen(PanelTypes::Joker);
    UserJokers::Instance()->SetDataJokerUsages(DataJokerUsages{.IsFreeUsed = true});
    OpenStore();
    Settle();
    // Null because the old pack was deleted, which shows a rebuild and not just a changed label.
    EXPECT_FALSE(pack);
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_INNER_JOKER_INFO_USED")));
}

// The store gives each price once; it is written in the language of the moment, which may change in between.
TEST_F(PanelStoreTest, PricesAreWrittenAsTheLanguageWritesThem)
{
    for (const auto& [language, price] :
         {std::pair{AvailableLanguages::Turkish, "₺39,99"}, std::pair{AvailableLanguages::English, "₺39.99"}}) {
        // Set before the restart, so the store that opens next writes its prices in this language:
        // the same amount with a comma in Turkish and a point in English.
        Language::Instance()->SetLangTextsWithFile(language);
        Restart();
        PanelStore& store = OpenStore();
        Settle();
        QStringList prices;
        for (const BaseStoreItem* item : store.StoreItems())
            prices << item->Price();
        EXPECT_TRUE(prices.contains(QString::fromUtf8(price))) << prices.join(' ').toStdString();
        LeaveScreen(PanelTypes::Joker);
    }
}

// The pass's button has two meanings. While rights are left it shows them and a tap orders
// nothing; once the server says the pass is not held, it shows the price and a tap orders it.
TEST_F(PanelStoreTest, ThePassShowsTheRightsLeftUntilTheServerSaysItIsNotHeld)
{
    UserJokers::Instance()->SetTicketCount(2);
    PanelStore& store = OpenStore();
    Settle();
    // The pass's pack is the last in the store, so its item is the last in the list.
    auto* pass = qobject_cast<KPassStoreItem*>(store.StoreItems().back().data());
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->Price(), Tr("TXT_REMAINING_RIGHT_JOKER_USE"));
    EXPECT_GT(UserJokers::Instance()->KPassAmount(), 0);
    Tap(pass->ButtonBuy());
    Settle();
    EXPECT_EQ(server.Count(Opcodes::GetBundlesWithProductId), 0);

    // The error clears the tickets set above on the client, and the item must change its label
    // without the store being opened again.
    server.PushError(Opcodes::SetUserDue, EnumNumber(UserDueErrorCodes::NotBought));
    Expect([pass] { return pass->Price() == PurchaseManager::PriceText(pass->Id()); }, "the price");
    EXPECT_FALSE(UserJokers::Instance()->TicketAvailable());
    Tap(pass->ButtonBuy());
    Expect([this] { return server.Count(Opcodes::GetBundlesWithProductId) == 1; }, "the pass ordered");
}

} // namespace

} // namespace kestrova
