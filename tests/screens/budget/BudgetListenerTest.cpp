/*
 * Checks what the client does with budget messages that the server pushes: when a dialog may
 * appear, which text it carries and which analytics are sent. A test signs in, opens a screen,
 * pushes a message and lets the application settle before looking at the result. Checks that
 * nothing appeared depend on that settling, since a dialog that was merely late would otherwise be
 * missed.
 */
#include "screens/budget/BudgetListener.h"
#include "game/squad/BudgetService.h"
#include "platform/DataFolder.h"
#include "screens/partner_card/PanelPartnerCard.h"
#include "screens/partner_card/ViRivoBudgetSliderView.h"
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"

#include <QRegularExpression>

namespace kestrova {

namespace {

struct BudgetListenerTest : Journey
{
    BudgetListenerTest() { LaunchSignedIn(); }
};

TEST_F(BudgetListenerTest, EachSessionAsksForLastWeeksReport)
{
    // The server's count runs on across the restart, so one request per session makes 2 at the
    // end.
    EXPECT_EQ(server.Count(Opcodes::WeeklyCalculatedRewards), 1);
    Restart();
    WaitUntilSignedIn();
    Settle();
    EXPECT_EQ(server.Count(Opcodes::WeeklyCalculatedRewards), 2);
}

// A gift waits for Home and leaves the budget to the server.
TEST_F(BudgetListenerTest, TheFirstWeeksGiftWaitsForHome)
{
    // Any screen other than Home will do; it has to be open before the push, or the dialog could
    // appear at once.
    PanelService::OpenPanel(PanelTypes::Missions);
    Settle();
    // Noted before the push. The gift of 5,000,000 must not be added on the client, so the budget
    // is the same at the end.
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
    // Just the flag is set and no amount, which selects the text for a week without purchases and
    // leaves out the celebration.
    const ViRivoEarnedBudget nothingBought{.IsIntegrationBudgetCreated = true};
    PanelService::OpenPanel(PanelTypes::Missions);
    Settle();
    server.Push<Opcodes::InitialGetEarnedPartnerCardBudget>(nothingBought);
    Settle();
    EXPECT_FALSE(Find<NewDialogViRivoEarnedBudgetasas>());

    // Raising the event stands in for the player's tap on the inquiry button and switches the
    // listener to showing at once. Missions stays open, so the same push now gives another result.
    PanelPartnerCard::BtnWeeklyFuelPurchaseInquiryClicked.Raise(true);
    EXPECT_TRUE(BudgetListener::GetPartnerCardCheck());
    server.Push<Opcodes::InitialGetEarnedPartnerCardBudget>(nothingBought);
    Settle();
    auto* dialog = Find<NewDialogViRivoEarnedBudgetasas>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Description(), Tr("TXT_PANEL_BUDGET_MANAGEMENT_FUEL_CARD_NOT_SHOPPING_WEEKLY"));
    EXPECT_FALSE(dialog->Explosion()) << "nothing was paid to celebrate";
    EXPECT_TRUE(dialog->Integration());
    // Clears the first dialog away; otherwise Find could return it again in place of the one for
    // the refusal.
    Dialog::DestroyAll();
    Settle();

    // A refusal warns with the text of its code, without the celebration.
    server.PushError(Opcodes::InitialGetEarnedPartnerCardBudget, 3);
    Settle();
    dialog = Find<NewDialogViRivoEarnedBudgetasas>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(static_cast<ViRivoType>(dialog->Variant()), ViRivoType::Warning);
    // The code is part of the text's key: error 3 leads to the entry ending in ERROR_3.
    EXPECT_EQ(dialog->Description(), Tr("TXT_PANEL_BUDGET_MANAGMENT_FUEL_CARD_ERROR_3"));
    EXPECT_FALSE(dialog->Explosion());
}

// Last week's report is only analytics: a diff for each source that earned, the fan league's before the card's.
TEST_F(BudgetListenerTest, LastWeeksReportSendsADiffForEachSourceThatEarned)
{
    // Gives events from the launch time to reach the file, so that they lie before the position
    // noted next.
    Advance(3s);
    QFile stream(DataFolder::File("analytics.jsonl"));
    const qint64 before = stream.size();
    // A source with 0 is left out, so Oracle must not appear, while the other two give one entry
    // each.
    server.Push<Opcodes::WeeklyCalculatedRewards>(
        DataWeeklyCalculatedRewardsReport{.Oracle = 0, .FanLeague = 100, .PartnerCardBudget = 50});
    Settle();
    Advance(3s);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    // Skips everything written before the push; the counts below cover new events alone.
    stream.seek(before);
    const QString sent = QString::fromUtf8(stream.readAll());
    // \W+ spans whatever quotes, colons or backslashes stand between the key and its value, so the
    // match also works where the JSON is escaped inside another text.
    const auto reason = [](const char* name) { return QRegularExpression(QString(R"(reason\W+%1)").arg(name)); };
    EXPECT_EQ(sent.count(reason("fan-league")), 1);
    EXPECT_EQ(sent.count(reason("fuel-card-integration")), 1);
    EXPECT_EQ(sent.count(reason("men-oracle")), 0);
    EXPECT_LT(sent.indexOf(reason("fan-league")), sent.indexOf(reason("fuel-card-integration")));
}

} // namespace

} // namespace kestrova
