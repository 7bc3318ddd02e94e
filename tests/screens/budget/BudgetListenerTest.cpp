#include "screens/budget/BudgetListener.h"
#include "game/squad/BudgetService.h"
#include "screens/partner_card/PanelPartnerCard.h"
#include "screens/partner_card/ViRivoBudgetSliderView.h"
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

struct BudgetListenerTest : Journey
{
    BudgetListenerTest() { LaunchSignedIn(); }
};

TEST_F(BudgetListenerTest, EachSessionAsksForLastWeeksReport)
{
    EXPECT_EQ(server.Count(Opcodes::WeeklyCalculatedRewards), 1);
    Restart();
    WaitUntilSignedIn();
    Settle();
    EXPECT_EQ(server.Count(Opcodes::WeeklyCalculatedRewards), 2);
}

// A gift waits for Home and leaves the budget to the server.
TEST_F(BudgetListenerTest, TheFirstWeeksGiftWaitsForHome)
{
    PanelService::OpenPanel(PanelTypes::Missions);
    Settle();
    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    server.Push<Opcodes::GetFirstWeekBudget>(DataBudgetFirstWeek{Guid::NewGuid(), 5'000'000});
    Settle();
    EXPECT_FALSE(Find<DialogOkay>());
    LeaveScreen(PanelTypes::Missions);
    WaitFor<DialogOkay>();
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::Firstweeklybudget);
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), budget);
}

// Before the fuel check the budget waits for Home; after it, it shows over any screen.
TEST_F(BudgetListenerTest, TheFuelBudgetShowsAtOnceOnlyAfterTheFuelCheck)
{
    const ViRivoEarnedBudget nothingBought{.IsIntegrationBudgetCreated = true};
    PanelService::OpenPanel(PanelTypes::Missions);
    Settle();
    server.Push<Opcodes::InitialGetEarnedPartnerCardBudget>(nothingBought);
    Settle();
    EXPECT_FALSE(Find<NewDialogViRivoEarnedBudgetasas>());

    PanelPartnerCard::BtnWeeklyFuelPurchaseInquiryClicked.Raise(true);
    EXPECT_TRUE(BudgetListener::GetPartnerCardCheck());
    server.Push<Opcodes::InitialGetEarnedPartnerCardBudget>(nothingBought);
    Settle();
    auto* dialog = Find<NewDialogViRivoEarnedBudgetasas>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Description(), Tr("TXT_PANEL_BUDGET_MANAGEMENT_FUEL_CARD_NOT_SHOPPING_WEEKLY"));
    EXPECT_TRUE(dialog->Explosion());
    EXPECT_TRUE(dialog->Integration());
}

} // namespace

} // namespace kestrova
