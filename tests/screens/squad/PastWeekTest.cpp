/*
 * Tests the squad screen's weeks: the strip to choose from, the read-only view of a played week,
 * its points and its budget. Choosing a week requests that week's squad, and the screen shows it
 * when the answer comes, unless another week has been chosen since. A past week must keep to its
 * own figures even when the budget or points of the open week change. Several tests therefore copy
 * the shown squad first, alter the server's state and then compare. Others feed the points panel
 * directly, to check how its lines are worked out.
 */
#include "engine/controls/Label.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/BudgetService.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "screens/squad/SquadScreenRig.h"
#include "screens/squad/dialogs/DialogCreateTeamExitWithoutSaving.h"
#include "screens/squad/dialogs/DialogWeeklyRemainingBudgetDetails.h"
#include "screens/squad/weeks/InnerPanelWeeklyPoint.h"
#include "screens/squad/weeks/PanelCreateTeamDropdown.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/widgets/dropdown/ViewDropdownCreateTeamOption.h"
#include "user/state/SessionWeek.h"

#include <QRegularExpression>

namespace kestrova {

// Adds ways to read the strip and the shown week to the squad screen's rig.
class PastWeekTest : public SquadScreenRig
{
protected:
    // Weeks count from 1 and cells from 0, so week 1 is cell 0. This holds as long as the strip
    // has a cell for each week, in order.
    ViewDropdownCreateTeamOption* Cell(int week) { return FindAll<ViewDropdownCreateTeamOption>().at(week - 1); }
    // Goes by the squad that has arrived, not by the cell chosen, so it changes only once the week
    // is really on show. The week's id must be a known one.
    int ShownWeek() { return EnvironmentVariable::Instance()->GetWeek(Screen().ShownSquad()->WeekId).value().No; }
    static QString Points(int points)
    {
        return Format(Tr("TXT_PANEL_INNER_CREATE_TEAM_FOOTBALLER_WEEKLY_POINT_DETAİL_TOTAL_POINT"), points);
    }
};

// One caption serves Home's button and the current week's cell, before the squad is built and after it is saved.
TEST_F(PastWeekTest, ASavedSquadIsNotAskedToBeBuiltInEitherLanguage)
{
    SignIn(Saved);
    for (const auto& [language, build] :
         {std::pair{AvailableLanguages::Turkish, "kur"}, std::pair{AvailableLanguages::English, "build"}}) {
        // The language is changed before the restart, so that Home and the strip build their
        // captions in it.
        Language::Instance()->SetLangTextsWithFile(language);
        Restart();
        const auto* caption = qobject_cast<Label*>(Field("textArea"));
        // The button takes turns between the time left and the caption wanted here. Waiting for
        // full opacity keeps the test from reading it in the middle of a change.
        Expect([&] { return !caption->Text().startsWith(Tr("PANEL_HOME_TIME_LEFT")) && caption->opacity() == 1; },
               "the button's caption", 15s);
        const QString button = caption->Text();
        Open();
        const QString cell = Cell(server.CurrentWeek())->PointText();
        EXPECT_FALSE(button.contains(build, Qt::CaseInsensitive)) << button.toStdString();
        EXPECT_FALSE(cell.contains(build, Qt::CaseInsensitive)) << cell.toStdString();
    }
}

TEST_F(PastWeekTest, IsReadOnlyAndShowsItsOwnPointsAndBudget)
{
    SignIn(Saved);
    Open(true);
    // Open(true) lands on the week before the current one; the rest of the test relies on that.
    ASSERT_EQ(ShownWeek(), server.CurrentWeek() - 1);
    EXPECT_TRUE(Screen().Viewing());
    Snap("past");
    Tap(Tr("TXT_CREATE_TEAM_POINTS_DETAILS"));
    Snap("points");
    TapAt({540, 600});

    // A copy, so that the later comparisons are made with the week as it was before anything
    // changed.
    const SquadData shown = *Screen().ShownSquad();
    // Raises the budget while the past week is on show; its total and remainder must not move.
    server.GrantBudget(server.DemoPlayer().id, 1'000'000);
    server.Push<Opcodes::GetWeeklyUserPointsDetails>(ReceiveDataUserWeeklyPointsDetails{
        .Point = 50, .SavePoint = 5, .NoCardPoint = 2, .CaptainPoint = 8, .BadgePoint = 9, .CoachPoint = 4});
    Advance(500ms);
    // The total is 50 + 5 + 2 + 8 = 65. The 9 badge points and the 4 coach points are not added.
    EXPECT_EQ(TextOf("txtTotalPoint"), Points(65));
    EXPECT_EQ(TextOf("txtTotalBudget"), FormatPrice(shown.WeeklyTotalBudget));
    EXPECT_EQ(TextOf("txtRemainderBudget"), FormatPrice(BudgetService::CalculatorRemainingBudget(shown)));

    // Tries to edit the past week by dragging one card onto another, by the save button's place
    // and by tapping a player. None of these may open the details, change the squad or send it.
    Drag(Pitch().CardAt(2), Pitch().CardAt(3));
    TapField("btnSaveFormation"); // lands on the points that cover it
    TapAt({540, 600});
    Advance(500ms);
    Tap(Pitch().CardAt(0));
    Settle();
    EXPECT_FALSE(Find<DialogPlayerDetails>());
    EXPECT_EQ(*Screen().ShownSquad(), shown);
    EXPECT_FALSE(SquadService::Instance()->CheckSquadDifference(0));
    EXPECT_EQ(server.Count(Opcodes::SetSquad), 0);
}

TEST_F(PastWeekTest, AsksAboutEditsBeforeItTakesItsLook)
{
    SignInAndOpen(Saved);
    RemoveSubstitute();
    TapField("leftButton");
    TapField("btnCancel");
    WaitUntilGone<DialogCreateTeamExitWithoutSaving>();
    // Cancelling keeps both the open week and the edit; the past week's look must not appear
    // before the question is answered.
    EXPECT_FALSE(Screen().Viewing());
    EXPECT_TRUE(Screen().HasUnsavedEdits());

    TapField("leftButton");
    TapField("btnWithoutSaving");
    Settle();
    EXPECT_EQ(ShownWeek(), server.CurrentWeek() - 1);

    TapField("rightButton");
    WaitUntilGone<InnerPanelWeeklyPoint>();
    // Back on the open week the bench place is filled, so the edit given up earlier has not stayed
    // behind.
    EXPECT_TRUE(Pitch().CardAt(14)->Filled());
}

TEST_F(PastWeekTest, ALateSquadDoesNotReplaceTheWeekChosenSince)
{
    SignInAndOpen(Saved);
    // The delay leaves the past week's answer on its way while the test already goes back to the
    // current week.
    server.SetDelay(Opcodes::GetSquad, 1s);
    TapField("leftButton");
    // Clicked directly and at once, before the answer to the first step can arrive.
    qobject_cast<Button*>(Field("rightButton"))->Click();
    // Two seconds let the late answer come in, so the check proves that it was ignored and not
    // merely missing.
    Advance(2s);
    EXPECT_EQ(ShownWeek(), server.CurrentWeek());
}

TEST_F(PastWeekTest, TheStripHoldsEveryWeekAndKeepsCountingDown)
{
    SignInAndOpen(Saved);
    ASSERT_EQ(FindAll<ViewDropdownCreateTeamOption>().size(), server.CurrentWeek());
    auto* newest = Cell(server.CurrentWeek());
    // At its end the strip shows whole weeks: the earliest in view begins at its edge.
    const auto* strip = Find<PanelCreateTeamDropdown>()->property("scrollRect").value<ScrollView*>();
    const QList<ViewDropdownCreateTeamOption*> cells = FindAll<ViewDropdownCreateTeamOption>();
    // The right edge of the view meets the right edge of the newest cell, so the strip stands at
    // its end.
    EXPECT_NEAR(strip->ScrollPosition() + strip->width(), newest->x() + newest->width(), 1);
    EXPECT_TRUE(std::ranges::any_of(cells, [strip](const QQuickItem* cell) {
        return std::abs(cell->x() - strip->ScrollPosition()) < 1;
    })) << "the earliest week in view is cut";
    const auto deadline = SessionWeek::Instance()->EndPeriodOfSetSquad().value().ToUnixSeconds();
    const QString countdown = newest->Text();
    // Moves the deadline an hour later. A cell that wrote its countdown just once would keep the
    // old text.
    SessionWeek::Instance()->SetEndPeriodOfSetSquad(DateTime::FromUnixSeconds(deadline + 3600));
    Advance(1s);
    EXPECT_NE(newest->Text(), countdown);

    Tap(Cell(1)); // not played
    Settle();
    EXPECT_EQ(ShownWeek(), 1);
    // A week without a squad is shown as such, with a remainder of zero, instead of keeping the
    // previous week's players.
    EXPECT_TRUE(Pitch().SquadMissing());
    EXPECT_EQ(TextOf("txtRemainderBudget"), FormatPrice(0));
    Snap("unplayed");
}

// A refused week is one of the outcomes that the screen expects: it is logged, and the strip goes on.
TEST_F(PastWeekTest, ARefusedWeekIsLoggedAndTheStripGoesOn)
{
    SignInAndOpen(Saved);
    server.Fail(Opcodes::GetSquad, 177, devserver::Times::Once);
    TapField("leftButton");
    Settle();
    // Logged once under its own message and not as an unhandled error.
    EXPECT_EQ(Logged("The squad of the week could not be shown"), 1);
    EXPECT_EQ(Logged("Unhandled error"), 0);
    TapField("leftButton");
    Settle();
    // The refused week still counts as a step: the first tap went to the week before the current
    // one, so the second arrives two weeks back.
    EXPECT_EQ(ShownWeek(), server.CurrentWeek() - 2);
}

TEST_F(PastWeekTest, AFailedSwitchSaysWhy)
{
    SignIn(Saved);
    Open(true);
    // The shown squad is copied and given the second-squad joker, then put back on the pitch, so
    // that the switch can be used.
    SquadData squad = *Screen().ShownSquad();
    squad.WeeklyJokers = {JokerRewardTypes::SecondSquad};
    Pitch().SetCurrentSquadData(squad);
    Screen().GetNavbarTopCreateTeam().SetSecondSquad(true);

    // The first code has a text of its own; 200 has none and falls back to the general refusal.
    for (const auto& [code, key] : {std::pair(EnumNumber(SetSquadErrorCodes::SquadIsNotValid), "SquadIsNotValid"),
                                    std::pair(200, "TXT_KIT_REFUSED")}) {
        // Set for one request in each round, so that no failure is left over for the final switch,
        // which must succeed.
        server.Fail(Opcodes::GetSquad, code, devserver::Times::Once);
        TapField("switchSquadBtn");
        auto* warning = WaitFor<DialogOkay>();
        EXPECT_EQ(warning->Description(), Tr(key));
        Tap(warning->BtnOk());
        WaitUntilGone<DialogOkay>();
    }
    TapField("switchSquadBtn");
    Expect([&] { return Screen().ShownSquad()->SquadIndex != squad.SquadIndex; }, "the other squad");
}

TEST_F(PastWeekTest, ProtectionCountsThoseWhoTookPartAlsoWhenTheyComeAfterThePoints)
{
    SignIn(Saved);
    Open(true);
    // The protected points are 1 + saved against 1 weekly point, so `saved` is what protection
    // brought that player.
    const auto player = [](int slot, std::int8_t direction, int saved) {
        return ReceiveDataGetSquadPlayer{.id = Guid::FromName(QString::number(slot)),
                                         .formationPresetIndex = slot,
                                         .positionType = "Defender",
                                         .name = "Toprak",
                                         .weeklyPoint = 1,
                                         .substitutionDirection = direction,
                                         .ProtectedWeeklyPoint = 1 + saved};
    };
    auto* panel = WaitFor<InnerPanelWeeklyPoint>();
    Tap(Tr("TXT_CREATE_TEAM_POINTS_DETAILS"));
    panel->SetData({.Point = 50, .CaptainId = Guid::FromName("1")});
    // The savings are 1, 2, 4 and 8, so a sum tells which players were counted. Slot 1 started and
    // stayed, and slot 12 came on: 1 + 4 = 5. Slot 2 was taken off and slot 13 never came on, so
    // their 2 and 8 are left out.
    panel->SetSquadPlayers({player(1, 0, 1), player(2, -1, 2), player(12, 1, 4), player(13, 0, 8)});
    EXPECT_EQ(TextOf("txtProtectionPoint"), "+" + Points(5));
    // The data names no saved points, so the 5 found from the players comes off the 50 and leaves
    // 45.
    EXPECT_EQ(TextOf("txtTacticsPoint"), Points(45));
    EXPECT_EQ(TextOf("txtCaptainPoint"), Points(0));
    // The captain's id came with the points, before any player was known; the name must be filled
    // in when the players follow.
    EXPECT_TRUE(TextOf("txtCaptainName").contains("Toprak"));

    // The lines that the total counts add up to it; the coach's points are a share of the squad's, not counted again.
    panel->SetData({.Point = 50, .SavePoint = 5, .NoCardPoint = 2, .CaptainPoint = 8, .CoachPoint = 4});
    // Keeps the digits alone, so "+" and the words around a figure fall away. A minus sign would
    // be lost too, so it suits figures that are not negative.
    const auto number = [](QString text) { return text.remove(QRegularExpression("[^0-9]")).toInt(); };
    int counted = 0;
    for (const char* line : {"txtTacticsPoint", "txtCoachPoint", "txtCaptainPoint", "txtTacticsUpdatePoint",
                             "txtNoCardsPoint", "txtProtectionPoint"}) {
        QQuickItem* figure = Field(line);
        // A line marked as a share of the one above is already contained in it; adding it would
        // count those points twice.
        if (!figure->parentItem()->property("isShareOfAbove").toBool())
            counted += number(figure->property("text").toString());
    }
    EXPECT_EQ(number(TextOf("txtCoachPoint")), 4);
    EXPECT_EQ(counted, number(TextOf("txtTotalPoint")));
    // 50 + 5 + 2 + 8 = 65, with the coach's 4 left out. The fixed number catches the case where
    // the lines and the total are wrong in the same way.
    EXPECT_EQ(counted, 65);
}

// The captain's line holds both captains' points when a second one was named, so it names both.
TEST_F(PastWeekTest, TheCaptainsLineNamesEveryCaptainWhosePointsItHolds)
{
    SignIn(Saved);
    Open(true);
    const auto player = [](int slot, const char* name, bool captain, bool second) {
        return ReceiveDataGetSquadPlayer{.id = Guid::FromName(QString::number(slot)),
                                         .formationPresetIndex = slot,
                                         .isCaptain = captain,
                                         .positionType = slot == 1 ? "Forward" : "Midfielder",
                                         .name = QString(name),
                                         .isSecondCaptain = second};
    };
    const QString alone = Format(Tr("TXT_PANEL_INNER_CREATE_TEAM_FOOTBALLER_WEEKLY_POINT_DETAIL_CAPTAIN_WITH_NAME"),
                                 QString("Onur Sarıca"));
    const QString both = Format(Tr("TXT_PANEL_INNER_CREATE_TEAM_FOOTBALLER_WEEKLY_POINT_DETAIL_CAPTAINS_WITH_NAMES"),
                                QString("Onur Sarıca"), QString("Kerem Aydın"));
    // The second and third rows hold the same two captains in opposite order: the first captain
    // must be named first whatever the order of the list.
    const std::vector<std::pair<InnerPanelWeeklyPoint::Players, QString>> cases{
        {{player(1, "Onur Sarıca", true, false), player(2, "Kerem Aydın", false, false)}, alone},
        {{player(1, "Onur Sarıca", true, false), player(2, "Kerem Aydın", false, true)}, both},
        {{player(2, "Kerem Aydın", false, true), player(1, "Onur Sarıca", true, false)}, both},
        // One footballer named both ways is one captain; a captain not in the squad is named by nobody.
        {{player(1, "Onur Sarıca", true, true), player(2, "Kerem Aydın", false, false)}, alone},
        {{player(2, "Kerem Aydın", false, true)}, Tr("TXT_CREATE_TEAM_POINTS_CAPTAIN")},
    };
    auto* panel = WaitFor<InnerPanelWeeklyPoint>();
    Tap(Tr("TXT_CREATE_TEAM_POINTS_DETAILS"));
    // Set once for all rows, so each new list of players must replace the names of the row before
    // it.
    panel->SetData({.Point = 50, .CaptainPoint = 15, .CaptainId = Guid::FromName("1")});
    for (const auto& [players, expected] : cases) {
        panel->SetSquadPlayers(players);
        EXPECT_EQ(TextOf("txtCaptainName"), expected) << players.size();
        // The names do not affect the points: the line stays at 15 even when no captain can be
        // named.
        EXPECT_EQ(TextOf("txtCaptainPoint"), "+" + Points(15));
    }
}

// A played week's budget breakdown is that week's: the week asked for and the total over its lines are those of the
// tab on show, whatever the open week has gained since.
TEST_F(PastWeekTest, ItsBudgetBreakdownIsThatWeeks)
{
    SignIn(Saved);
    // Granted before the screen opens, so that the open week's budget differs from that of the
    // played week.
    server.GrantBudget(server.DemoPlayer().id, 1'000'000);
    Open(true);
    const SquadData shown = *Screen().ShownSquad();
    // If both totals were equal, the header could show the wrong week's and the test would still
    // pass.
    ASSERT_NE(shown.WeeklyTotalBudget, BudgetService::Instance()->GetMaxBudget());
    TapField("btnBudgetDetail");
    auto* dialog = WaitFor<DialogWeeklyRemainingBudgetDetails>();
    // The request must carry the id of the week on show.
    EXPECT_EQ(server.Requests<Opcodes::GetWeeklyBudgetDetails>().back(), shown.WeekId);
    EXPECT_EQ(dialog->HeaderText(), Tr("TXT_BUDGET_HEADER") + " " + FormatPrice(shown.WeeklyTotalBudget));
}

} // namespace kestrova
