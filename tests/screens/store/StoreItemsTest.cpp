/*
 * Drives single store items and the store's information dialogs inside a signed-in journey. The
 * fixture signs in a new player and puts a flowing container on the screens layer, and the tests
 * place items there with product data from the purchase manager, altered where a case needs it.
 * They then tap the items' own buttons and compare what is shown with what the fake server was
 * asked. The remaining tests show category and tooltip dialogs directly and check that product art
 * exists.
 */
#include "devserver/front/StoreControls.h"
#include "foundation/storage/LocalPrefs.h"
#include "game/store/PurchaseManager.h"
#include "game/store/StoreInfo.h"
#include "screens/store/PanelStore.h"
#include "screens/store/dialogs/DialogLegendInfo.h"
#include "screens/store/dialogs/DialogPanelStoreProductTooltip.h"
#include "screens/store/dialogs/DialogStandardInfo.h"
#include "screens/store/dialogs/StoreInfoLine.h"
#include "screens/store/items/PackStoreItems.h"
#include "screens/store/items/StandardJokerItem.h"
#include "support/journey/FakeSquadScreen.h"
#include "support/journey/Journey.h"
#include "ui/widgets/products/ProductLook.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

using enum ProductRefType;

struct StoreItemsTest : Journey
{
    // Sign-in comes first, because the products that the tests read belong to the running session.
    // The template's root has two children, the backdrop and then the Flow, so last() picks the
    // Flow. Items created under it are laid out side by side and wrap within its width of 984.
    StoreItemsTest()
    {
        LaunchSignedIn(server.NewPlayer());
        Templates::Instance()->Add("Shelf", "import QtQuick\nimport Kestrova.Ui\nItem { anchors.fill: parent; Backdrop "
                                            "{} Flow { x: 48; y: 48; width: 984; spacing: 24 } }");
        shelf =
            Templates::Instance()->Create("Shelf", Stage::Instance()->LayerItem(Layer::Screens))->childItems().last();
    }

    // Returned by value, so a test can change fields before handing the product to an item.
    // value() throws when the store has no product of that type, which ends the test at once.
    static DataProduct Product(ProductRefType type)
    {
        return PurchaseManager::Instance()->GetProductFromStore(type).value();
    }

    // The item gets its data straight after creation, as part of a Single pack. The variant goes
    // to the template lookup and matters for item classes with more than one layout, as the triple
    // joker below.
    template <class Item>
    Item* Shelve(const DataProduct& product, int variant = 0)
    {
        Item* item = Templates::Instance()->Create<Item>(shelf, variant);
        item->SetData(product, PackType::Single);
        return item;
    }

    QQuickItem* shelf = nullptr;
};

TEST_F(StoreItemsTest, PackItemsWaitForTheTutorialAndSkipSurplusContents)
{
    // No offer runs, so a product is bought by itself.
    devserver::StoreControls(server).SetFirstOfferEnd(-4 * 3600);
    TutorialFlags::Instance()->SetIsPanelStoreTutorial(false);
    // The same store product feeds the standard and the triple item. This one also names another
    // product as its original and carries a bundle with nothing set in it, and it is the one
    // expected to show a reduction tag and the highlight.
    DataProduct reduced = Product(JokerTriple);
    reduced.OriginalProductName = "kestrova.legend_weekly";
    reduced.StoreBundle.emplace();
    auto* standard = Shelve<StandardStoreItem>(reduced);
    DataProduct captioned = Product(SecondSquad);
    captioned.ButtonText = Tr("TXT_STORE_BUY");
    captioned.IsPurchaseActive = false;
    auto* mono = Shelve<MonoStoreItem>(captioned);
    auto* triple = Shelve<TripleStoreItem>(Product(JokerTriple));
    EXPECT_TRUE(standard->TagTitle().startsWith("%25 \n"));
    EXPECT_TRUE(standard->Highlighted());
    EXPECT_FALSE(triple->Highlighted());
    EXPECT_TRUE(Shows("₺89,99", standard));

    // Tapped while the tutorial has not been reported finished: after everything settles, no
    // bundle request may have gone out.
    Tap(standard->ButtonBuy());
    Settle();
    EXPECT_EQ(server.Count(Opcodes::GetBundlesWithProductId), 0);
    PanelStore::TutorialFinished.Raise();
    Shot("store-items");
    // This product was marked inactive above, so the tap must not add a request to the list
    // compared below.
    Tap(mono->ButtonBuy());
    Tap(Field("btnToolTip", standard));
    WaitFor<DialogStandardInfo>();
    // Comparing the whole list also fixes the count: the two taps on the standard item lead to one
    // request between them, and the inactive item adds none.
    EXPECT_EQ(server.Requests<Opcodes::GetBundlesWithProductId>(), std::vector{reduced.ProductKey});
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_BTN_SQUAD")));
    Shot("store-success");
}

TEST_F(StoreItemsTest, JokerItemsShowWhatTheSquadHasAndWhatIsBought)
{
    // The fake squad already holds the second captain for the week, which is why that item counts
    // as purchased without a tap. It is created before the items so that they find a squad when
    // they get their data.
    CreateBare<FakeSquadScreen>(shelf)->squad.WeeklyJokers = {JokerRewardTypes::SecondCaptain};
    auto* captain = Shelve<StandardJokerItem>(Product(SecondCaptain));
    auto* quintet = Shelve<StandardJokerItem>(Product(GreatQuintet));
    Shelve<StandardJokerItem>(Product(GoldenSubstitute));
    Shelve<StandardJokerItem>(Product(ProtectionCard));
    // The Triple variant selects the layout with three content views, counted below.
    auto* triple = Shelve<StandardJokerItem>(Product(JokerTriple), int(JokerItemType::Triple));
    Shot("joker-items");
    EXPECT_TRUE(captain->Purchased());
    EXPECT_EQ(FindBelow<StoreItemContent>(triple).size(), 3);

    Tap(quintet->ButtonBuy());
    WaitFor<DialogStandardInfo>();
    EXPECT_TRUE(quintet->Purchased());
    // Buying one joker marks its own item and leaves the others as they were. Unlike the pack
    // purchase in the test above, the dialog here has no button leading to the squad.
    EXPECT_FALSE(triple->Purchased());
    EXPECT_FALSE(Shows(Tr("TXT_DIALOG_BTN_SQUAD")));

    // The preference is set before the item is made, so the new item reads it while setting itself
    // up and hides its buy button.
    LocalPrefs::Set("store_button_config", 0);
    EXPECT_FALSE(Shelve<StandardJokerItem>(Product(ProtectionCard))->ButtonBuy()->isVisible());
}

TEST_F(StoreItemsTest, EachCategoryIsExplainedByItsOwnDialog)
{
    StoreInfo::ShowInfo(PurchaseManager::Instance()->GetCategory("kestrova.legend_weekly").value());
    EXPECT_EQ(FindBelow<StoreInfoLine>(WaitFor<DialogLegendInfo>()).size(), 4);
    Shot("store-legend-info");
    // Checks that the container has taken on the height of its lines; a layout that left them
    // collapsed would still pass the count of four.
    EXPECT_GT(Field("linesParent")->height(), 400);
    TapField("btnOk");
    WaitUntilGone<DialogLegendInfo>();

    auto jokers = PurchaseManager::Instance()->GetCategory("kestrova.second_captain").value();
    // A text that is no colour must not spoil the dialog: the last line falls back to white, while
    // the first keeps the colour given by the category.
    jokers.PopupInfo->Lines->back().TitleColor = "no colour";
    StoreInfo::ShowInfo(jokers);
    const auto lines = FindBelow<StoreInfoLine>(WaitFor<DialogStandardInfo>());
    EXPECT_EQ(lines.first()->TitleColor(), QColor(0xFF, 0xC2, 0x47));
    EXPECT_EQ(lines.last()->TitleColor(), QColor(Qt::white));
    Shot("store-info");
    TapField("btnNo");
    WaitUntilGone<DialogStandardInfo>();

    auto* tooltip = PanelService::CreateDialog<DialogPanelStoreProductTooltip>(DialogOkayType::StoreProductTooltip);
    tooltip->HexColor = "#FFC247";
    const DataProduct triple = Product(JokerTriple);
    // Colour and icons are handed over before ShowAsync. The triple's icons are fanned around the
    // upright middle one, which gives -15, 0 and 15 degrees.
    for (const DataProductContent& content : *triple.Contents)
        tooltip->AddIconUrls(*content.IconUrl);
    tooltip->ShowAsync();
    QList<double> angles;
    for (const QQuickItem* icon : Field("iconsParent")->childItems())
        angles.append(icon->rotation());
    EXPECT_EQ(angles, QList<double>({-15, 0, 15}));
    Shot("store-tooltip");
}

TEST_F(StoreItemsTest, EveryJokerAndProductHasItsArt)
{
    Templates::Instance()->Add("Art", "import Kestrova.Engine\nPicture { width: 228; height: 228 }");
    QSet<QString> shown;
    // The numbers run from -1 to 99 and are cast to both enums whether or not an enumerator has
    // that value, so a number without a look of its own must still yield a picture that exists.
    for (int number = -1; number < 100; ++number) {
        for (const ProductLook look :
             {ProductLook::Of(JokerRewardTypes(number)), ProductLook::Of(ProductRefType(number))}) {
            EXPECT_TRUE(QFile::exists(Format(":/art/{0}.svg", look.art))) << look.art;
            // Many numbers can share one picture. The set keeps the sheet to one copy of each,
            // while the file check above still runs for every number.
            if (!shown.contains(look.art))
                Templates::Instance()->Create("Art", shelf, {{"art", look.art}});
            shown.insert(look.art);
        }
    }
    Shot("product-art");
}

} // namespace

} // namespace kestrova
