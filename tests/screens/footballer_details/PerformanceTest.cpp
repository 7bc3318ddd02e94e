/*
 * Checks the points side of the details panel: the strip of weeks, the breakdown of the chosen
 * week, the season's rows and the league table. The tests open a member, steer the server's
 * answers by overriding, delaying, failing or pushing them, and then compare the shown rows, the
 * selected week and the requests sent. The session is in week 18, so the panel normally starts on
 * week 17, the last one played. The selected cell is kept statically by its class, and
 * SelectedWeek reads it as 0 when there is none.
 */
#include "DetailsJourney.h"
#include "core/FrameLoop.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/time/TimerCheck.h"
#include "screens/footballer_details/NavbarBottomPlayerDetails.h"
#include "screens/footballer_details/points/InnerPanelPlayerSeasonlyDetails.h"
#include "screens/footballer_details/points/ViewElementPlayerPointsDetails.h"
#include "screens/footballer_details/weeks/ViewPlayerWeeklyPointDetails.h"
#include "screens/footballer_details/weeks/ViewPlayerWeeklyPointSelection.h"
#include "screens/footballer_details/weeks/WeekRules.h"
#include "screens/match_centre/table/InnerPanelLeagueTable.h"
#include "user/state/SessionWeek.h"

namespace kestrova {
namespace {

class Performance : public DetailsJourney
{
public:
    using Cell = ViewPlayerWeeklyPointSelection;

    static std::optional<Guid> IdOfWeek(int no) { return EnvironmentVariable::Instance()->GetWeek(no)->Id; }
    static int SelectedWeek() { return Cell::SelectedView() ? Cell::SelectedView()->SummaryData().WeekNo : 0; }
    ViewPlayerWeeklyPointDetails* Week() { return Find<ViewPlayerWeeklyPointDetails>(); }
    QQuickItem* Season() { return Find<InnerPanelPlayerSeasonlyDetails>(); }
    auto WeeksAsked() const { return server.Requests<Opcodes::GetPlayerWeeklyPointDetails>(); }

    // Relies on the cells being found in week order with none left out, so week 17 is the cell at
    // index 16.
    void TapWeek(int no)
    {
        Tap(FindAll<Cell>().at(no - 1));
        Settle();
    }

    // Turns each row into "title|value|points", so that a whole breakdown can be compared in one
    // go. Only rows below the given item count, which keeps the season apart from other
    // breakdowns.
    QStringList Rows(QQuickItem* breakdown)
    {
        QStringList rows;
        for (auto* row : FindBelow<ViewElementPlayerPointsDetails>(breakdown))
            rows += TextOf("txtTitle", row) + '|' + TextOf("txtValue", row) + '|' + TextOf("txtPoint", row);
        return rows;
    }
};

TEST_F(Performance, StartsOnLastWeekAndFollowsTheAnswersToTaps)
{
    OpenSquadScreen();
    // Copied before the panel opens, so the shown name and total are compared with what the card
    // held.
    const SquadPlayer member = Card(Midfielder)->Occupant();
    OpenDetailsOf(Midfielder);
    Shot("details-footballer");
    EXPECT_EQ(TextOf("txtPlayerName", Details()), member.Name);
    EXPECT_EQ(TextOf("txtTotalPoint", Season()), QString::number(member.TotalPoint));
    EXPECT_GT(CentreOf(Field("txtTotalPoint", Season())).x(), 900);
    EXPECT_EQ(server.Requests<Opcodes::GetPlayerSeasonlyPointDetails>().size(), 1);
    ASSERT_EQ(WeeksAsked().size(), 1);
    EXPECT_EQ(WeeksAsked().back(), std::tuple(IdOfWeek(17), std::optional(member.Id)));
    ASSERT_EQ(SelectedWeek(), 17);
    // Allows a centre between 240 and 840, so the strip must have scrolled to week 17 but need not
    // centre it exactly.
    EXPECT_NEAR(CentreOf(Cell::SelectedView()).x(), 540, 300);

    TapWeek(17);
    // A tap on the week already shown asks for nothing, so the count stays at one.
    EXPECT_EQ(WeeksAsked().size(), 1);
    server.Fail(Opcodes::GetPlayerWeeklyPointDetails, 1, devserver::Times::Once);
    // This request is refused, and the selection moves only once an answer has come, so 17 stays
    // selected. The second tap on 16 asks again and succeeds.
    TapWeek(16);
    EXPECT_EQ(SelectedWeek(), 17);
    TapWeek(16);
    EXPECT_EQ(SelectedWeek(), 16);
    EXPECT_EQ(TextOf("txtTotalPoint", Week()), QString::number(Cell::SelectedView()->SummaryData().TotalPoint));

    TapWeek(18);
    EXPECT_EQ(Week()->CurrentMatchState(), ViewPlayerWeeklyPointDetails::Upcoming);
    Shot("details-upcoming");
    const QList<Cell*> cells = FindAll<Cell>();
    // Picks the first week without an opponent. The footballer needs to have one, as the iterator
    // is read straight away.
    TapWeek((*std::ranges::find(cells, false, &Cell::HasOpponent))->SummaryData().WeekNo);
    EXPECT_EQ(Week()->CurrentMatchState(), ViewPlayerWeeklyPointDetails::Bye);
    Shot("details-bye");

    Details()->SetActive(false);
    Frames(2);
    // Coming back to the panel starts it afresh: the choice returns to week 17 and the season is
    // asked for a second time.
    PanelPlayerDetails::Instance()->Activate();
    Settle();
    EXPECT_EQ(SelectedWeek(), 17);
    EXPECT_EQ(server.Requests<Opcodes::GetPlayerSeasonlyPointDetails>().size(), 2);
    Drag({540, 1900}, {540, 900});
    Shot("details-season", 2s);
}

// With the device's clock six hours behind the server's, a week's match is to come or played as the server's clock has
// it, for a footballer and a coach alike.
TEST_F(Performance, AWeeksMatchIsToComeOrPlayedByTheServersClock)
{
    OpenSquadScreen();
    OpenDetailsOf(Midfielder);
    const QDateTime device = FrameLoop::Instance()->UtcNow();
    // Sets the server's clock six hours ahead of the device's, so the two disagree about any
    // kick-off in the next six hours.
    TimerCheck::SetServerTime(device.addSecs(6 * 3600).toSecsSinceEpoch());
    using enum ViewPlayerWeeklyPointDetails::MatchState;
    const struct
    {
        int kickOffInHours;
        ViewPlayerWeeklyPointDetails::MatchState state;
    } cases[] = {{3, Scored}, {8, Upcoming}, {-1, Scored}};
    for (const auto& [hours, state] : cases) {
        const DateTime kickOff = DateTime::FromQDateTime(device.addSecs(hours * 3600));
        // Only an opponent and the kick-off are filled in, so nothing but the time tells the cases
        // apart.
        ReceiveDataPlayerWeeklyPointDetails footballer;
        footballer.awayTeamName = QString("Uzakspor");
        footballer.matchDate = kickOff;
        Week()->SetPlayerData(footballer);
        EXPECT_EQ(Week()->CurrentMatchState(), state) << "a footballer, kick-off in " << hours << " h";
        ReceiveDataCoachWeeklyPointDetails coach;
        coach.AwayTeamName = QString("Uzakspor");
        coach.MatchDate = kickOff;
        Week()->SetCoachData(coach);
        EXPECT_EQ(Week()->CurrentMatchState(), state) << "a coach, kick-off in " << hours << " h";
    }
}

TEST_F(Performance, TheSeasonShowsOnlyWhatScoredAndKeepsItOnARefusal)
{
    OpenSquadScreen();
    // Rows are chosen by points, not by count: 20 minutes without points give no row, while goals
    // with a count of 0 but 6 points do. The four rows add up to the total: 6 - 3 + 8 + 5 = 16.
    server.Override<Opcodes::GetPlayerSeasonlyPointDetails>(
        ReceiveDataPlayerSeasonlyPointDetails{.minsPlayed = 20,
                                              .scorePoints = 6,
                                              .yellowCards = 3,
                                              .yellowCardPoints = -3,
                                              .nonConcededs = 2,
                                              .nonConcededPoints = 8,
                                              .totalPoint = 16,
                                              .hatrickCount = 1,
                                              .hatrickPoint = 5});
    const auto title = [](const char* key) { return Tr(QString("TXT_INNER_PANEL_PLAYER_SEASONLY_DETAIL_") + key); };
    const QStringList expected{title("NUMBER_OF_GOALS_MADE") + "|0|6", title("NUMBER_OF_YELLOW_CARD") + "|3|-3",
                               Tr("TXT_PANEL_DEFENSE_GOAL_NOT_EAT") + "|2|8", title("NUMBER_OF_HATRICK") + "|1|5"};
    View(Card(Defender)->Occupant());
    EXPECT_FALSE(Find<NavbarBottomPlayerDetails>());
    EXPECT_EQ(Rows(Season()), expected);
    // An error that arrives later must leave the rows as they are, not empty them.
    server.PushError(Opcodes::GetPlayerSeasonlyPointDetails, 1);
    Settle();
    EXPECT_EQ(Rows(Season()), expected);

    // Pushed without a request, the coach's answer replaces the footballer's rows and total.
    server.Push<Opcodes::GetCoachSeasonlyPointDetails>(
        ReceiveDataCoachPointDetails{.DrawMatches = 4, .DrawMatchesPoint = 4, .TotalPoint = 4});
    Settle();
    EXPECT_EQ(Rows(Season()), QStringList{title("TIE") + "|4|4"});
    EXPECT_EQ(TextOf("txtTotalPoint", Season()), "4");

    // Slot 0 is the goalkeeper. The override still holds, so the same points for goals not
    // conceded now appear under the goalkeeper's own title.
    View(Card(0)->Occupant());
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_GOALKEEPER_GOAL_NOT_EAT"), Season()));
}

TEST_F(Performance, ACoachHasHisOwnRequestsAndALateListDoesNotDoubleTheStrip)
{
    OpenSquadScreen();
    OpenDetailsOf(Slots::Coach);
    Shot("details-coach");
    EXPECT_EQ(TextOf("txtPosition", Details()), Tr("TXT_MANAGER"));
    EXPECT_EQ(SelectedWeek(), 17);
    EXPECT_FALSE(Rows(Season()).isEmpty());
    // A coach's weeks go through his own opcodes; the footballer's request must not be sent at
    // all.
    EXPECT_TRUE(WeeksAsked().empty());

    server.SetDelay(Opcodes::GetCoachSummaryWeeksPointDetails, 300ms);
    // Clicks the button directly and waits only five frames, so the second press comes while the
    // first answer is still held back by the 300 ms delay.
    for (int press = 0; press < 2; ++press) {
        qobject_cast<Button*>(Field("btnGetPerformanceTab"))->Click();
        Frames(5);
    }
    WaitForDetails();
    // One request from opening the panel and one for each press. Both late lists arrive, yet the
    // strip must hold 38 cells and not 76.
    EXPECT_EQ(server.Requests<Opcodes::GetCoachSummaryWeeksPointDetails>().size(), 3);
    EXPECT_EQ(FindAll<Cell>().size(), 38);
    EXPECT_EQ(SelectedWeek(), 17);

    server.Fail(Opcodes::GetCoachSummaryWeeksPointDetails, 1);
    TapField("btnGetPerformanceTab");
    WaitForDetails();
    EXPECT_TRUE(Shows(Tr("TXT_PLAYER_DETAIL_NO_WEEKS")));
    Shot("details-no-weeks");
}

TEST_F(Performance, TheFixtureAndTheFirstWeekFollowTheMember)
{
    OpenSquadScreen();
    // A copy, so the changes below do not touch the squad itself.
    SquadPlayer member = Card(Midfielder)->Occupant();
    member.WeekId = IdOfWeek(9);
    // The kick-off is late in the evening, at 23:00 UTC, so a shift of an hour or more towards the
    // east would show 02.03. The member's own team is the one set in bold.
    member.MatchData = {.homeTeamName = "Uzakspor",
                        .awayTeamName = member.TeamName,
                        .matchDate = DateTime::FromUtc(2026, 3, 1, 23),
                        .homeTeamNameAbrv = "UZK",
                        .awayTeamNameAbrv = "BİZ"};
    View(member);
    EXPECT_EQ(TextOf("txtFixtureDetail", Details()), "UZK  -  <b>BİZ</b> 01.03.2026");
    EXPECT_EQ(SelectedWeek(), 9);

    // "BAY" as the opponent's name marks a week without a match, so the text names week 9 in place
    // of the fixture.
    member.MatchData->homeTeamName = "BAY";
    View(member);
    EXPECT_EQ(TextOf("txtFixtureDetail", Details()), Language::GetValue("TXT_PLAYER_DETAIL_BAY_WEEK", 9));

    // In week 1 there is no earlier week to fall back on, so week 1 itself is asked for although
    // it does not count as played.
    SessionWeek::Instance()->SetCurrentWeek(EnvironmentVariable::Instance()->GetWeek(1));
    member.WeekId = IdOfWeek(1);
    EXPECT_EQ(WeekRules::RequestWeek(member), IdOfWeek(1));
    EXPECT_TRUE(WeekRules::AsksAt(member, 1));
    EXPECT_FALSE(WeekRules::IsPlayed(1));
    // The last week has no later one to close it, so it counts as played while it is still the
    // current week, unlike week 1 above.
    SessionWeek::Instance()->SetCurrentWeek(ReceiveDataWeek{.No = 38});
    EXPECT_TRUE(WeekRules::IsPlayed(38));
}

TEST_F(Performance, ACardOfAPastWeekOpensForViewingOnThatWeek)
{
    OpenSquadScreen();
    Tap(Language::GetValue("TXT_WEEKLY_POINT_SELECTION_DROPDOWN_LABEL", 16));
    Settle();
    // On a past week the tap opens the panel at once, without the popup that OpenDetailsOf goes
    // through.
    Tap(Card(Midfielder));
    WaitForDetails();
    EXPECT_FALSE(Find<NavbarBottomPlayerDetails>());
    EXPECT_EQ(SelectedWeek(), 16);
    Shot("details-past-week");
    Tap(Field("btnClose", Details()));
    WaitUntilGone<PanelPlayerDetails>();
}

TEST_F(Performance, TheLeagueTableOrdersByPointsDifferenceGoalsAndName)
{
    OpenSquadScreen();
    OpenDetailsOf(Midfielder);
    TapField("btnGetRealLeaguePointTable");
    Settle();
    EXPECT_FALSE(Season());
    EXPECT_TRUE(Find<ViewLeagueTableRanking>());
    Shot("details-table");

    const auto& clubs = EnvironmentVariable::Instance()->Teams();
    // Clubs[7] leads with 11 points. Of those with 10, clubs[6] has a difference of +1 and the
    // others -4; clubs[5] comes next with 13 goals scored, and clubs[3] and clubs[4] are level, so
    // the name decides. They are sent in the opposite order, so keeping the server's order would
    // fail. The unknown id has the most points and still gets no row.
    server.Override<Opcodes::GetTeamsLeagueDetails>(std::vector<DataTeamLeagueDetails>{{clubs[4].Id, 9, 10, 12, 16},
                                                                                       {clubs[3].Id, 9, 10, 12, 16},
                                                                                       {Guid::NewGuid(), 9, 30, 1, 0},
                                                                                       {clubs[5].Id, 9, 10, 13, 17},
                                                                                       {clubs[6].Id, 9, 10, 2, 1},
                                                                                       {clubs[7].Id, 9, 11, 0, 9}});
    TapField("btnGetRealLeaguePointTable");
    Settle();
    const auto* list = qobject_cast<RecyclingList*>(Field("contentPanel", Find<InnerPanelLeagueTable>()));
    for (int place = 0; const int club : {7, 6, 5, 3, 4})
        EXPECT_EQ(TextOf("txtTeamName", list->CellAt(place++)), Text(clubs[club].Name));
    // Place 4 is clubs[4]: 12 scored and 16 conceded give -4.
    EXPECT_EQ(TextOf("txtFa", list->CellAt(4)), "12:16");
    EXPECT_EQ(TextOf("txtAverage", list->CellAt(4)), "-4");
}

} // namespace
} // namespace kestrova
