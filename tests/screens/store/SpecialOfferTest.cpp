/*
 * Follows the special offers through the home button, the popup panel and the cards in the store.
 * The end times and popups are set on the test server before the player signs in, so the fixture
 * only prepares both and each test launches the client itself. PurchaseManager's bundle list is
 * the shared state: it decides whether the home button shows, and the tests read it or refresh it
 * between steps.
 */
#include "devserver/front/StoreControls.h"
#include "engine/controls/ScrollView.h"
#include "game/store/PurchaseManager.h"
#include "screens/daily/PanelDailyLogin.h"
#include "screens/home/fixtures/ViewFixture.h"
#include "screens/store/PanelStore.h"
#include "screens/store/offers/PanelSpecialOffer.h"
#include "screens/store/offers/SpecialOfferButton.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

namespace {

struct SpecialOfferTest : Journey
{
    devserver::StoreControls offers{server};
    devserver::Player player = server.NewPlayer();
};

TEST_F(SpecialOfferTest, HomeCountsDownToEachEndAndHidesWhenTheLastHasEnded)
{
    // Of the three offers, an hour apart, the second ends in 10 s and the third an hour later.
    offers.SetFirstOfferEnd(10 - 3600);
    // The first end lies at 10 - 3600 = -3590 s, the second at 10 s and the third at 3610 s. One
    // offer is thus over at launch, and the list holds two.
    LaunchSignedIn(player);
    auto* button = WaitFor<SpecialOfferButton>();
    Expect([button] { return button->isVisible(); }, "the offer button");
    const int asked = server.Count(Opcodes::GetBundles);
    EXPECT_EQ(PurchaseManager::Instance()->DataBundleList()->size(), 2u);
    // It covers no match row, and the partner buttons stand aside for it.
    EXPECT_TRUE(button->PartnerAside());
    const QRectF place = button->mapRectToScene(button->boundingRect());
    for (auto* fixture : FindAll<ViewFixture>())
        EXPECT_FALSE(place.intersects(fixture->mapRectToScene(fixture->boundingRect())));
    Shot("home-offer-button");

    // One second past the second offer's end. The countdown itself must make the client ask again,
    // once, and the button stays for the third offer.
    Advance(11s);
    Expect([&] { return server.Count(Opcodes::GetBundles) == asked + 1; }, "the offers asked again at the end");
    Settle();
    EXPECT_EQ(PurchaseManager::Instance()->DataBundleList()->size(), 1u);
    EXPECT_TRUE(button->isVisible());

    // Puts the ends 3, 2 and 1 hours in the past, so no offer is left. The client has no countdown
    // ending now, so the refresh is asked for by hand.
    offers.SetFirstOfferEnd(-3 * 3600);
    Await(PurchaseManager::Instance()->RefreshPurchaseManager());
    Expect([button] { return !button->isVisible(); }, "the button hidden once nothing runs");
    EXPECT_FALSE(button->PartnerAside());
    EXPECT_TRUE(PurchaseManager::Instance()->DataBundleList()->empty());
}

TEST_F(SpecialOfferTest, TheOffersPopUpOnHomeOneAfterAnother)
{
    server.SetPopups(true);
    LaunchSignedIn(player);
    // The day's sign-in reward comes first, then the popups of a first session, then the offers.
    WaitFor<PanelDailyLogin>();
    Advance(4s);
    Settle();
    TapField("popupOkBtn");
    TapField("backButton");
    Expect(
        [this] {
            // The condition also does work: each time it is tried it closes the dialogs then open,
            // so that the popups ahead of the offers make way.
            for (const QPointer<Dialog>& dialog : Dialog::ActiveDialogs())
                dialog->DeActivate();
            return Find<PanelSpecialOffer>() != nullptr;
        },
        "the offers");
    auto* panel = Find<PanelSpecialOffer>();
    int closed = 0;
    // Counts the closings, so a card that goes without raising the event would leave fewer than 3.
    panel->OfferClosed.Subscribe(panel, [&closed] { ++closed; });
    QStringList titles;
    // Closing a card brings the next one, and closing the third lets the panel go.
    for (int card = 0; card < 3; ++card) {
        Expect([this, panel] { return panel->CurrentView() && Field("buttonClose", panel)->isVisible(); }, "a card");
        titles.append(Text(panel->CurrentView()->Bundle()->Title));
        if (card == 0)
            Shot("special-offer");
        Tap(Field("buttonClose", panel));
    }
    WaitUntilGone<PanelSpecialOffer>();
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(titles.size(), 3);
    // `removeDuplicates` returns how many it took out, so 0 means three different titles. It
    // changes the list, which is why the size is checked first.
    EXPECT_EQ(titles.removeDuplicates(), 0);
}

TEST_F(SpecialOfferTest, ACardShowsItsDiscountRoundedUpAndBuysItsBundle)
{
    LaunchSignedIn(player);
    // A copy, so the changed rates do not reach the manager's list, which the purchase below uses.
    DataBundle bundle = PurchaseManager::Instance()->DataBundleList()->front();
    const struct
    {
        double rate;
        const char* percent;
    } rates[] = {{0.15, "%15\n"}, {0.151, "%16\n"}, {0.3, "%30\n"}, {0.333, "%34\n"}};
    // Fractions of a percent go up: 0.151 is 15.1 and shows 16, 0.333 shows 34, while 0.15 and 0.3
    // stay at 15 and 30. The line break in the expected text marks the end of the number.
    for (const auto& [rate, percent] : rates) {
        bundle.DiscountRate = rate;
        Await(PanelService::OpenPanel(PanelTypes::SpecialOffer, PanelSpecialOfferProvider::Data{std::vector{bundle}}));
        auto* panel = WaitFor<PanelSpecialOffer>();
        Expect([panel] { return panel->CurrentView() && panel->CurrentView()->Loaded(); }, "the card");
        EXPECT_TRUE(TextOf("badgeText", panel->CurrentView()).startsWith(percent)) << rate;
        panel->DeActivate();
        // Has to be gone before the next round, or the wait there could find this panel with the
        // previous rate.
        WaitUntilGone<PanelSpecialOffer>();
    }

    // Opened without data this time, so the panel takes its offers from the manager and not from
    // the altered copy.
    Await(PanelService::OpenPanel(PanelTypes::SpecialOffer));
    auto* panel = WaitFor<PanelSpecialOffer>();
    Expect([panel] { return panel->CurrentView() && panel->CurrentView()->Loaded(); }, "the card");
    Tap(Field("buttonPurchase", panel->CurrentView()));
    WaitUntilGone<PanelSpecialOffer>();
    ASSERT_EQ(server.WebRequests("/purchase").size(), 1u);
    EXPECT_TRUE(server.WebRequests("/purchase").front().body.contains("special_offer"));
}

TEST_F(SpecialOfferTest, TheStoreInterleavesItsCardsWithThePacks)
{
    LaunchSignedIn(player);
    Await(PanelService::OpenPanel(PanelTypes::Joker));
    PanelStore& store = *WaitFor<PanelStore>();
    Settle();
    ASSERT_EQ(store.StoreBundles().size(), 3u);
    // Cards of order 1, 3 and 5 stand below the packs of the same order and above the next.
    std::map<int, double> packTops;
    // Tops are taken in the scene, as packs and cards may have different parents.
    for (const SortedStoreView& pack : store.StoreProducts())
        packTops[*pack.order] = pack.view->mapToScene({}).y();
    for (const SortedStoreView& card : store.StoreBundles()) {
        const double top = card.view->mapToScene({}).y();
        // The card of order 3 must start below the top of pack 3 and above the top of pack 4. `at`
        // throws if there is no pack of that order, so a gap in the orders fails the test as well.
        EXPECT_GT(top, packTops.at(*card.order)) << *card.order;
        EXPECT_LT(top, packTops.at(*card.order + 1)) << *card.order;
    }
    qobject_cast<ScrollView*>(store.GetMiddleView())->ScrollToItem(store.StoreBundles()[1].view, 0.5, 0s);
    Shot("store-offer-card");
}

} // namespace

} // namespace kestrova
