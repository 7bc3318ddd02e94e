#include "screens/store/packs/StorePack.h"
#include "engine/controls/ScrollView.h"
#include "foundation/time/TimerCheck.h"
#include "game/store/PurchaseManager.h"
#include "screens/store/PanelStore.h"
#include "support/journey/Journey.h"

namespace kestrova {

namespace {

TEST(StorePackPalette, ChoosesTheEntryByPositionCountAndKind)
{
    struct Case
    {
        int categoryType, position, count, paletteSize;
        std::optional<int> index;
    };
    const Case cases[] = {
        // Three products over four pictures: 0, 1.33 and 2.67 to the nearest.
        {0, 0, 3, 4, 0},
        {0, 1, 3, 4, 1},
        {0, 2, 3, 4, 3},
        // Two over three: 1.5 goes to the even 2; 2.5 to the even 2 as well.
        {0, 0, 2, 3, 0},
        {0, 1, 2, 3, 2},
        {0, 5, 6, 3, 2},
        // One product takes the pack's own picture.
        {0, 0, 1, 4, std::nullopt},
        // The first four of kind 1 take 1, 1, 0 and 2; later ones 1, whatever the count.
        {1, 0, 6, 4, 1},
        {1, 1, 6, 4, 1},
        {1, 2, 6, 4, 0},
        {1, 3, 6, 4, 2},
        {1, 5, 6, 4, 1},
        {1, 0, 1, 4, 1},
        // Past the palette's end the last picture serves; an empty palette gives none.
        {1, 3, 4, 2, 1},
        {0, 7, 8, 3, 2},
        {0, 1, 2, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StorePack::PaletteIndex(c.categoryType, c.position, c.count, c.paletteSize), c.index)
            << c.categoryType << " " << c.position << "/" << c.count << " of " << c.paletteSize;
}

struct StorePackTest : Journey
{
    StorePackTest() { LaunchSignedIn(server.NewPlayer()); }

    PanelStore& OpenStore()
    {
        Await(PanelService::OpenPanel(PanelTypes::Joker));
        return *WaitFor<PanelStore>();
    }

    static StorePack* PackOf(const PanelStore& store, PackType kind)
    {
        for (const SortedStoreView& entry : store.StoreProducts()) {
            auto* pack = qobject_cast<StorePack*>(entry.view.data());
            if (pack && pack->StorePackType() == kind)
                return pack;
        }
        return nullptr;
    }
};

TEST_F(StorePackTest, EachKindShowsItsHeaderAndKeepsItsHeight)
{
    PanelStore& store = OpenStore();
    Settle();
    struct Row
    {
        PackType kind;
        bool legend;
        double minimum;
    };
    // The catalogue slides its legend-offer and triple categories.
    const Row rows[] = {
        {PackType::Legend, true, 900},  {PackType::Single, false, 930},      {PackType::Double, false, 879},
        {PackType::Mono, false, 569},   {PackType::KPass, false, 569},       {PackType::FreeJoker, false, 510},
        {PackType::Triple, false, 582}, {PackType::LegendOffer, false, 582},
    };
    for (const Row& row : rows) {
        StorePack* pack = PackOf(store, row.kind);
        ASSERT_TRUE(pack) << EnumNumber(row.kind);
        EXPECT_EQ(pack->property("objLegendPack").value<QQuickItem*>()->isVisible(), row.legend)
            << EnumNumber(row.kind);
        EXPECT_EQ(pack->property("objStandartPack").value<QQuickItem*>()->isVisible(), !row.legend)
            << EnumNumber(row.kind);
        EXPECT_EQ(pack->MinimumHeight(), row.minimum) << EnumNumber(row.kind);
        EXPECT_GE(pack->implicitHeight(), row.minimum * pack->property("unit").toDouble() - 0.5)
            << EnumNumber(row.kind);
        qobject_cast<ScrollView*>(store.GetMiddleView())->JumpToItem(pack, 0);
        Shot(QStringLiteral("store-pack-%1").arg(EnumNumber(row.kind)));
    }
    EXPECT_EQ(PackOf(store, PackType::Legend)->ContentMinimumHeight(), 330);
    EXPECT_EQ(PackOf(store, PackType::Double)->StandartContentMinimumHeight(), 879);
}

TEST_F(StorePackTest, ItemsTakeThePaletteByTheirPlaceCountingEndedOnes)
{
    PanelStore& store = OpenStore();
    Settle();
    DataStore& catalogue = PurchaseManager::Instance()->DataStore().value();
    // Two products in one standard pack, the first on a bundle that has just ended.
    Guid doubleId;
    for (const DataProductsCategory& category : *catalogue.ListCategories) {
        if (category.PackId == PackType::Double)
            doubleId = category.Id;
    }
    auto& products = **catalogue.ListProducts->Find(doubleId);
    ASSERT_GE(products.size(), 2u);
    products.resize(2);
    products[0].StoreBundle = DataStoreBundle{};
    products[0].StoreBundle->EndDate = TimerCheck::ServerTime().value();
    PurchaseManager::Instance()->OnStoreDataRefresh.Raise();
    Settle();
    store.StoreItems(); // The packs below the first screen make theirs.
    StorePack* pack = PackOf(store, PackType::Double);
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->DataProducts().size(), 1u);
    const DataProduct& shown = pack->DataProducts().front();
    EXPECT_EQ(shown.Id, products[1].Id);
    EXPECT_EQ(shown.Background, "store-pack-ground-2");
    EXPECT_DOUBLE_EQ(shown.BackgroundColor.alpha, 0.9);
    EXPECT_EQ(shown.BackgroundColor.red, products[1].BackgroundColor.red);
    // A pack of one product takes its own picture.
    EXPECT_EQ(PackOf(store, PackType::FreeJoker)->DataProducts().front().Background, "store-pack-ground-single");
    EXPECT_EQ(PackOf(store, PackType::Single)->DataProducts()[1].Background, "store-pack-ground-1");
}

} // namespace

} // namespace kestrova
