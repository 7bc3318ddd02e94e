/*
 * Drives the budget panel against the development server and checks which rows it shows, in what
 * order, and which amounts the rows and the total carry. A test first puts money or flags into the
 * server's world or the client's user state, then opens the panel, so that the amounts fetched for
 * the rows include them. Rows are then found through the panel on screen, by place, class or
 * action. Taps on their buttons change the budget, and the total on the panel must follow the
 * maximum that BudgetService reports.
 */
#include "devserver/World.h"
#include "foundation/formatting/Formatting.h"
#include "game/adverts/desktop/TestAdvert.h"
#include "game/squad/BudgetService.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerManager.h"
#include "screens/budget/PanelBudgetManagment.h"
#include "screens/budget/ViewBudgetManagment.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserBudget.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

struct BudgetScreenTest : Journey
{
    BudgetScreenTest() { LaunchSignedIn(); }

    PanelBudgetManagment* OpenBudget()
    {
        // The panel need not be there when the call returns, so it is waited for first. Settling
        // afterwards lets its requests be answered before a test looks at the rows.
        PanelService::OpenPanel(PanelTypes::Budget);
        PanelBudgetManagment* screen = WaitFor<PanelBudgetManagment>();
        Settle();
        return screen;
    }

    // An empty action makes a mission that leads to no panel. The order sets the place among rows
    // that are still open.
    static ReceiveDataMissions Mission(int order, std::optional<PanelTypes> action, bool completed = false)
    {
        return {.IsCompleted = completed, .Order = order, .ButtonAction = action};
    }

    // The rows come in the order of the container's child items, which the tests take as the order
    // on the panel. Children of other classes are skipped, and without an open panel the list is
    // empty.
    QList<ViewBudgetManagment*> Rows() const
    {
        QList<ViewBudgetManagment*> rows;
        if (auto* screen = Find<PanelBudgetManagment>())
            for (QQuickItem* child : screen->Rows()->childItems())
                if (auto* row = qobject_cast<ViewBudgetManagment*>(child))
                    rows.append(row);
        return rows;
    }

    std::vector<PanelTypes> Actions() const
    {
        std::vector<PanelTypes> actions;
        for (const ViewBudgetManagment* row : Rows())
            actions.push_back(row->Kind()->action);
        return actions;
    }

    // Gives the first row that is a Row or derives from it, or null if there is none, so callers
    // assert before they use it.
    template <class Row>
    Row* RowOf() const
    {
        for (ViewBudgetManagment* row : Rows())
            if (auto* found = qobject_cast<Row*>(row))
                return found;
        return nullptr;
    }
};

TEST_F(BudgetScreenTest, RowsStandByOrderWithTheDoneOnesLastAndShowTheWeeksBreakdown)
{
    PanelBudgetManagment* screen = OpenBudget();
    Shot("budget");
    EXPECT_GE(Rows().size(), 6);
    EXPECT_EQ(TextOf("txtTotalBudget"), FormatPrice(BudgetService::Instance()->GetMaxBudget()));

    // Opening the panel may already have asked for the breakdown, so the test counts from here and
    // expects exactly one more request from BuildRows.
    const int breakdowns = server.Count(Opcodes::GetWeeklyBudgetDetails);
    // Six missions go in and four rows come out: the daily login and the mission without an action
    // get none. The open ones are sorted, so football with order 2 stands before the quiz with
    // order 3, although the quiz is handed in first.
    screen->BuildRows({Mission(3, PanelTypes::Quiz), Mission(1, PanelTypes::FanLeague, true),
                       Mission(2, PanelTypes::FootballSeerMan), Mission(2, PanelTypes::DailyLogin),
                       Mission(0, std::nullopt), Mission(4, PanelTypes::ViRivo, true)});
    Settle();
    EXPECT_EQ(server.Count(Opcodes::GetWeeklyBudgetDetails), breakdowns + 1);
    // The breakdown moved the done fan-league row down; the done fuel row keeps its place.
    EXPECT_EQ(Actions(),
              (std::vector{PanelTypes::FootballSeerMan, PanelTypes::Quiz, PanelTypes::ViRivo, PanelTypes::FanLeague}));
    EXPECT_FALSE(Rows().at(3)->BtnWonBudget()->Interactable());
    EXPECT_FALSE(Rows().at(2)->BtnWonBudget()->Interactable());
    EXPECT_TRUE(Rows().at(0)->BtnWonBudget()->Interactable());
    ASSERT_TRUE(Rows().at(0)->Data());
}

TEST_F(BudgetScreenTest, AFinishedSeasonDropsTheClosedFeaturesAndMarksThePausedOnesDone)
{
    PanelBudgetManagment* screen = OpenBudget();
    // The flag has to be set before BuildRows, because the rows that it builds are the ones judged
    // by the season's state.
    SessionWeek::Instance()->SetIsSeasonFinished(true);
    screen->BuildRows({Mission(1, PanelTypes::WeeklyAds), Mission(2, PanelTypes::Quiz),
                       Mission(3, PanelTypes::FreeKick), Mission(4, PanelTypes::FanLeague),
                       Mission(5, PanelTypes::FootballSeerMan), Mission(6, PanelTypes::ViRivo)});
    Settle();
    // Weekly ads, quiz and free kick are gone. Fan league (4) and football (5) now count as done,
    // so ViRivo stands above them in spite of its order 6.
    EXPECT_EQ(Actions(), (std::vector{PanelTypes::ViRivo, PanelTypes::FanLeague, PanelTypes::FootballSeerMan}));
    EXPECT_TRUE(Rows().at(0)->BtnWonBudget()->Interactable());
    EXPECT_FALSE(Rows().at(1)->BtnWonBudget()->Interactable());
}

TEST_F(BudgetScreenTest, TheAdvertRowRaisesItsAmountAndTheTotal)
{
    PurchaseManager::Instance()->DataStore().reset();
    OpenBudget();
    auto* row = RowOf<ViewBudgetManagementWatchEarn>();
    ASSERT_TRUE(row);
    // Read after the panel has opened and before the tap, so that the difference further down is
    // the advert's pay alone.
    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    Tap(row->BtnWonBudget());
    WaitFor<TestAdvert>();
    // The clock moves on by the advert's whole length before its close button is tapped.
    Advance(TestAdvert::Length);
    TapField("btnCloseAdvert");
    Settle();
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget() - budget, 500'000);
    EXPECT_EQ(TextOf("txtTotalBudget"), FormatPrice(budget + 500'000));
    EXPECT_TRUE(row->BudgetAdded());
    // The row shows the week's advert sum that UserBudget holds, not just the half million of this
    // viewing. Its button stays live, so being paid does not make this row a done one.
    EXPECT_TRUE(row->TxtWonBudget()->Text().contains(FormatPrice(UserBudget::Instance()->AdWatchBudget())));
    EXPECT_TRUE(row->BtnWonBudget()->Interactable());
}

// The quiz's row and the profile's line say what this week's runs paid, as every other source does.
TEST_F(BudgetScreenTest, TheQuizRowShowsWhatItsRunsPaid)
{
    devserver::World& world = server.State();
    devserver::Account& account = *world.accounts.WithId(UserIdentity::Instance()->UserId());
    // The entry goes into the ledger before the panel opens, under the current week, so the answer
    // that fills the rows already contains it.
    account.ledger.push_back({world.season.CurrentWeek(), devserver::BudgetSource::Quiz, 3'000'000});
    OpenBudget();
    ViewBudgetManagment* quiz = nullptr;
    // The quiz row is picked by its action and kept as the base class, which offers all that is
    // checked below.
    for (ViewBudgetManagment* row : Rows())
        if (row->Kind()->action == PanelTypes::Quiz)
            quiz = row;
    ASSERT_TRUE(quiz);
    EXPECT_TRUE(quiz->BudgetAdded());
    EXPECT_TRUE(quiz->TxtWonBudget()->Text().contains(FormatPrice(3'000'000)));
}

TEST_F(BudgetScreenTest, TheWomensLeagueBudgetIsClaimedOnce)
{
    // The client's flag is cleared before the panel opens, so that the row offers its claim
    // button.
    UserBudget::Instance()->SetIsUserClaimedWLBudget(false);
    OpenBudget();
    auto* row = RowOf<ViewBudgetManagementWomanSeerEarn>();
    ASSERT_TRUE(row);
    const qint64 before = BudgetService::Instance()->GetMaxBudget();
    TapField("_btnClaim");
    WaitFor<DialogOkay>();
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::Default);
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_SUCCESSFUL_TITLE")));
    Shot("budget-claimed");
    TapField("btnOk");
    WaitUntilGone<DialogOkay>();
    // The claim must show in four places: the stored amount, the claimed flag, the row and both
    // totals. With 2,000,000 claimed, each total is exactly that much above the figure read before
    // the tap.
    EXPECT_EQ(UserBudget::Instance()->WLBudget(), 2'000'000u);
    EXPECT_TRUE(UserBudget::Instance()->IsUserClaimedWLBudget().value_or(false));
    EXPECT_TRUE(row->BudgetAdded());
    EXPECT_FALSE(Field("_btnClaim")->property("interactable").toBool());
    // The total here is the one that the squad screen counts with, the claim included.
    EXPECT_EQ(TextOf("txtTotalBudget"), FormatPrice(before + 2'000'000));
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), before + 2'000'000);

    // A second claim (from elsewhere) is refused with its own text.
    ServerManager::Instance()->Send<Opcodes::ClaimWLOracleBudget>();
    Expect([this] { return Shows(Tr("WLOracleBudgetAlreadyClaimed")); }, "the refusal");
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::Default);
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_ERROR_TITLE")));

    // The next session knows of the claim and offers none.
    Restart();
    // The flag was set to false by hand at the start, so true after the restart shows that the new
    // session learned of the claim.
    EXPECT_EQ(UserBudget::Instance()->IsUserClaimedWLBudget(), true);
}

// The card's row says what the card paid this week, its linking reward with the fill-ups, as the card's page does.
TEST_F(BudgetScreenTest, TheFuelRowCountsTheLinkingRewardWithTheFillUps)
{
    devserver::World& world = server.State();
    devserver::Account& account = *world.accounts.WithId(UserIdentity::Instance()->UserId());
    // One linking reward of 1,000,000 and five fill-ups of 500,000 make the 3,500,000 expected on
    // the row. The two kinds have different sources in the ledger, so a row that read only one
    // would show 1,000,000 or 2,500,000.
    account.ledger.push_back({world.season.CurrentWeek(), devserver::BudgetSource::FuelCardSignUp, 1'000'000});
    for (int fill = 0; fill < 5; ++fill)
        account.ledger.push_back({world.season.CurrentWeek(), devserver::BudgetSource::FuelPurchase, 500'000});
    OpenBudget();
    auto* row = RowOf<ViewBudgetManagmentFuelEarn>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->BudgetAdded());
    EXPECT_TRUE(row->TxtWonBudget()->Text().contains(FormatPrice(3'500'000)))
        << row->TxtWonBudget()->Text().toStdString();
}

// Only a player with a linked card may ask what this week's fuel purchases earned.
TEST_F(BudgetScreenTest, TheFuelRowAsksForThePurchasesOnlyWithALinkedCard)
{
    OpenBudget();
    auto* row = RowOf<ViewBudgetManagmentFuelEarn>();
    ASSERT_TRUE(row);
    EXPECT_FALSE(qvariant_cast<Button*>(row->property("btnFuelEarnPurshase"))->Interactable());
    // The panel is left and opened again so that its row is built with the card linked. The row
    // and its button are looked up anew, since the earlier pointer belongs to the first visit.
    LeaveScreen(PanelTypes::Budget);

    UserProfile::Instance()->AccountDetails().SetViRivoIntegration(QString("34KMN123"));
    OpenBudget();
    row = RowOf<ViewBudgetManagmentFuelEarn>();
    ASSERT_TRUE(row);
    auto* purchases = qvariant_cast<Button*>(row->property("btnFuelEarnPurshase"));
    EXPECT_TRUE(purchases->Interactable());
    Tap(purchases);
    Settle();
    // This counts from the launch on, so it also shows that neither the launch nor the visit
    // without a card sent the request.
    EXPECT_EQ(server.Count(Opcodes::GetEarnedPartnerCardBudget), 1);
}

} // namespace

} // namespace kestrova
