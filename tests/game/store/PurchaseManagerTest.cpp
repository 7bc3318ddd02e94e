/*
 * Runs the store in a launched client against the test server, from refreshing the catalogue to
 * the grant that follows a purchase. Buying goes out as a web request, and the result shows up in
 * the joker and budget services, in a dialog and in the analytics journals, so the tests look at
 * those. The final test needs no client and checks which lines an info popup shows.
 */
#include "game/store/PurchaseManager.h"
#include "foundation/time/TimerCheck.h"
#include "game/squad/BudgetService.h"
#include "game/squad/JokerService.h"
#include "game/store/PurchaseReport.h"
#include "game/store/StoreInfo.h"
#include "game/store/StoreViews.h"
#include "support/journey/Journey.h"
#include "support/platform/Journal.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/Providers.h"
#include "user/state/LegendStatus.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

struct PurchaseManagerTest : Journey
{
    // Member initializers run before the constructor's body, so the player exists by the time the
    // launch signs him in.
    PurchaseManagerTest() { LaunchSignedIn(player); }

    static PurchaseManager& Store() { return *PurchaseManager::Instance(); }
    static bool Owns(JokerRewardTypes joker) { return JokerService::Instance()->HasJoker(joker); }

    devserver::Player player = server.NewPlayer();
};

TEST_F(PurchaseManagerTest, ARefreshIsSharedDropsEndedBundlesAndEndsOnErrors)
{
    EXPECT_EQ(Store().GetCategory("kestrova.joker_triple").value().PackId, PackType::Triple);
    const auto now = TimerCheck::ServerTime().value();
    // One bundle ends at this very moment and one later. The first already counts as ended, so one
    // of the two stays in the list.
    server.Override<Opcodes::GetBundles>(std::vector{DataBundle{.EndDate = now}, DataBundle{.EndDate = now + 60}});
    server.ClearRequests();
    const Task<> refresh = Store().RefreshPurchaseManager();
    // While a refresh is running, a second call returns a finished task at once and sends nothing,
    // so whoever needs the new data must wait for the first.
    EXPECT_TRUE(Store().RefreshPurchaseManager().IsDone());
    Await(refresh);
    EXPECT_EQ(server.Count(Opcodes::GetNewStore), 1);
    EXPECT_EQ(Store().DataBundleList()->size(), 1u);
    EXPECT_FALSE(Store().IsProductExist(ProductRefType::TriplePack));

    server.Fail(Opcodes::GetNewStore, 1);
    server.Fail(Opcodes::GetBundles, 1);
    // With both requests refused the refresh still ends normally, and the products and the bundle
    // from before remain.
    Await(Store().RefreshPurchaseManager());
    EXPECT_TRUE(Store().IsProductExist(ProductRefType::KPass));
    EXPECT_EQ(Store().DataBundleList()->size(), 1u);

    server.Silence(Opcodes::GetNewStore, devserver::Times::Once);
    const Task<> unanswered = Store().RefreshPurchaseManager();
    Frames(5);
    // Undone before the restart, so the new launch gets ordinary answers.
    server.RestoreAll();
    Restart();
    // A refresh cut off by the restart counts as completed, not as cancelled or failed, so those
    // waiting for it go on without an exception.
    EXPECT_TRUE(unanswered.Succeeded());
}

TEST_F(PurchaseManagerTest, AGrantAddsItsJokersAndAnErrorOnlyShowsItsDialog)
{
    int closed = 0;
    Store().OnPurchaseDialogCompleted.Subscribe(&owner, [&] { ++closed; });
    server.PushError(Opcodes::PurchaseCompleted, 9);
    auto* dialog = WaitFor<DialogOkay>();
    // In words under the general title, not a bare code; the code follows the words for support.
    EXPECT_EQ(dialog->Title(), Tr("TXT_DIALOG_ERROR_TITLE"));
    EXPECT_TRUE(Shows(Tr("PURCHASE_ERROR_UNKNOWN") + "\n" + Tr("ERROR_TITLE") + "9", dialog));
    Shot("purchase-error");
    TapField("btnOk");
    WaitUntilGone<DialogOkay>();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(JokerService::Instance()->GetHasJokerList().empty());

    // The report lists the jokers in a grant that the player does not hold yet. Both are new now;
    // once the quintet is owned, the same grant yields just the second captain.
    const DataOwnedJokers two{.HasGreatQuintet = true, .HasSecondCaptain = true};
    EXPECT_EQ(PurchaseReport::GetRecentlyAddedProductsForEventData(two),
              QStringList({"great_quintet", "second_captain"}));
    server.Purchase(player.id, "kestrova.great_quintet");
    WaitFor<DialogYesNo>();
    Settle();
    EXPECT_TRUE(Owns(JokerRewardTypes::GreatQuintet));
    EXPECT_EQ(PurchaseReport::GetRecentlyAddedProductsForEventData(two), QStringList{"second_captain"});
    // A joker already owned can't be bought again.
    EXPECT_FALSE(Store().GetProductFromStore(ProductRefType::GreatQuintet)->IsPurchaseActive);
}

TEST_F(PurchaseManagerTest, APassAddsItsBudgetOnceAndAMembershipShowsNoPopup)
{
    Store().Purchase("kestrova.legend_weekly");
    // The second call comes while the first is still open and must not lead to another web
    // request.
    Store().Purchase("kestrova.legend_weekly");
    Expect([] { return LegendStatus::Instance()->IsLegend(); }, "the membership");
    Settle();
    EXPECT_EQ(server.WebRequests("/purchase").size(), 1u);
    EXPECT_TRUE(Owns(JokerRewardTypes::SecondSquad));
    EXPECT_FALSE(Find<DialogYesNo>());

    // Read after the membership has settled, so the difference below comes from the pass alone,
    // and a budget added twice would show as 10 million.
    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    server.ClearRequests();
    Store().Purchase("kestrova.kpass");
    WaitFor<DialogYesNo>();
    Settle();
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), budget + 5'000'000);
    EXPECT_TRUE(UserJokers::Instance()->HasKpass());
    EXPECT_EQ(server.Count(Opcodes::AdLimitsGetConfig), 1);

    Advance(2s);
    const auto text = [](const auto& entries) {
        return QString::fromStdString(nlohmann::ordered_json(entries).dump());
    };
    // The membership and the pass are one purchase each, but only the pass has an event of its
    // own.
    EXPECT_EQ(text(Journal("app-analytics")).count("\"iap_completed\""), 2);
    EXPECT_EQ(text(Journal("app-analytics")).count("\"kpass_completed\""), 1);
    const QString stream = text(Journal("data-stream", "put-record")) + text(Journal("data-stream", "put-records"));
    // The joker, the budget and the advert count.
    EXPECT_EQ(stream.count("\"kestrova.kpass\""), 3);
}

// An empty panel that has what the test needs from an offer: it can be shown in the dialog layer
// and it can raise OfferClosed.
class OfferPanel : public MyUI, public ISpecialOfferView
{};

TEST_F(PurchaseManagerTest, AProductInABundleIsOfferedFirstAndBoughtAloneAfterTheWarning)
{
    OfferPanel* offer = nullptr;
    // The provider runs when the store opens the offer, so the pointer stays null until then and
    // doubles as the sign that the offer was shown.
    Providers::CustomWithData<PanelSpecialOfferProvider::Data>(PanelTypes::SpecialOffer, [&](auto) -> MyUI* {
        return offer = CreateBare<OfferPanel>(Stage::Instance()->LayerItem(Layer::Dialogs));
    });
    server.Override<Opcodes::GetBundlesWithProductId>(Store().DataBundleList()->front());
    Store().StartBuying(Store().GetProductFromStore(ProductRefType::ProtectionCard).value());
    Expect([&] { return offer != nullptr; }, "the offer");
    Settle();
    // Nothing may be bought while the offer is open.
    EXPECT_TRUE(server.WebRequests("/purchase").empty());

    // Closing the offer brings up the question, and Yes then buys the single product.
    offer->OfferClosed.Raise();
    TapField("btnYes");
    Expect([] { return Owns(JokerRewardTypes::ProtectionCard); }, "the joker");
}

TEST(StoreInfoTest, OneContentGetsAllItsLinesAndSeveralGetOneEach)
{
    const DataStoreInfoPopup popup{std::vector<DataLine>{{.LineTitle = "a", .ProductContentType = 3},
                                                         {.LineTitle = "general"},
                                                         {.LineTitle = "b", .ProductContentType = 3},
                                                         {.LineTitle = "c", .ProductContentType = 4}}};
    // Joins the titles of the chosen lines into one string, so both selection and order can be
    // compared; "none" means there is no popup at all.
    const auto titles = [&](std::vector<int> kinds, PackType pack = PackType::Single) {
        StoreInfo::Contents contents;
        for (const int kind : kinds)
            contents.push_back({.ProductContentType = kind});
        const auto shown = StoreInfo::InfoFor(popup, contents, pack);
        QString text = shown ? "" : "none";
        for (const DataLine& line : shown ? *shown->Lines : std::vector<DataLine>())
            text += *line.LineTitle;
        return text;
    };
    EXPECT_EQ(titles({3}), "ab");
    // With several contents each gets its first line, in the order of the contents: c for 4,
    // nothing for 5, a for 3. The second line of 3 is left out.
    EXPECT_EQ(titles({4, 5, 3}), "ca");
    EXPECT_EQ(titles({}), "none");
    // A Mono pack shows the whole popup, including the line without a content type and the one for
    // content 4.
    EXPECT_EQ(titles({3}, PackType::Mono), "ageneralbc");
}

} // namespace

} // namespace kestrova
