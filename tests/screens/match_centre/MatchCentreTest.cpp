/*
 * Drives the match centre and its three tabs (fixtures, live matches and league table) as a player
 * would, against a test server that records requests. Most tests sign in, open a tab, let the
 * frames settle, and then compare the widgets on screen with the requests sent or with the
 * server's own data. Time is part of the behaviour: taps are ignored in the first second after
 * opening, and a countdown turns into a started match, so the tests move the clock forward with
 * Advance. The last tests cover the ways in and out of the screen.
 */
#include "core/FrameLoop.h"
#include "devserver/World.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "screens/home/PanelHome.h"
#include "screens/home/fixtures/FixtureDays.h"
#include "screens/home/fixtures/ViewFixture.h"
#include "screens/home/fixtures/ViewFixtureDate.h"
#include "screens/match_centre/DialogMatchCenterFixture.h"
#include "screens/match_centre/PanelMatchCenter.h"
#include "screens/match_centre/live/ViewLiveMatch.h"
#include "screens/match_centre/table/ViewLeagueTableRanking.h"
#include "support/journey/Journey.h"
#include "support/platform/Journal.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

class MatchCentreTest : public Journey
{
public:
    PanelMatchCenter* Screen() { return Find<PanelMatchCenter>(); }

    void Open(PanelTypes type)
    {
        Await(PanelService::OpenPanel(type));
        WaitFor<PanelMatchCenter>();
        Settle();
        // Tabs ignore taps in the first second after opening. Without this wait, a TapTab right
        // after Open would have no effect.
        Advance(1s);
        Settle();
    }

    /// The week of the last request for fixtures.
    std::optional<Guid> AskedWeek() { return server.Requests<Opcodes::GetWeeklyFixtures>().back(); }

    // Weeks are numbered from 1, so number 3 is the entry at index 2 of Weeks().
    static QString WeekId(int number) { return ToText(EnvironmentVariable::Instance()->GetWeek(number)->Id); }

    void TapTab(const char* field)
    {
        TapField(field);
        Settle();
        // The wait is repeated after each switch, so that calls to TapTab can follow one another
        // directly.
        Advance(1s);
        Settle();
    }

    // A null header counts as hidden, so callers can pass whatever the screen returns.
    static bool HeaderShows(QQuickItem* header) { return header && header->isVisible(); }
    // The named part must exist on the row: unlike in HeaderShows, its pointer is used unchecked.
    static bool Shown(const QQuickItem* row, const char* part)
    {
        return row->property(part).value<QQuickItem*>()->isVisible();
    }
};

TEST_F(MatchCentreTest, AChosenWeeksMatchesStandUnderTheirDaysAndFollowTheBar)
{
    LaunchSignedIn();
    Open(PanelTypes::Fixtures);
    const auto& weeks = EnvironmentVariable::Instance()->Weeks();
    EXPECT_EQ(AskedWeek(), weeks.back().Id) << "the tab opens on the newest week";
    EXPECT_EQ(Screen()->WeekHeader()->Dropdown()->Value(), ToText(weeks.back().Id));

    // Forgets the request made on opening, so the count of 1 below belongs to the choice in the
    // dropdown.
    server.ClearRequests();
    Screen()->WeekHeader()->Dropdown()->Select(WeekId(3));
    Settle();
    ASSERT_EQ(server.Count(Opcodes::GetWeeklyFixtures), 1);
    EXPECT_EQ(AskedWeek(), weeks.at(2).Id);

    const auto answer = server.State().season.Fixtures(3);
    // Collected from the rows on screen in the order FindAll yields them; the sorted check below
    // relies on that order.
    std::vector<ReceiveDataWeeklyFixtures> sent;
    for (const ViewFixture* row : FindAll<ViewFixture>())
        sent.push_back(row->Data());
    EXPECT_EQ(sent.size(), answer.size());
    // The expected number of day headings is computed from the same matches by local day, so the
    // check does not depend on the time zone of the machine.
    EXPECT_EQ(FindAll<ViewFixtureDate>().size(), GroupByLocalDay(sent).size());
    EXPECT_TRUE(std::ranges::is_sorted(sent, {}, &ReceiveDataWeeklyFixtures::matchDate));

    // Back from another tab the bar and the list both choose a week in one frame: the list must show the bar's.
    TapTab("btnLiveMatch");
    EXPECT_FALSE(HeaderShows(Screen()->WeekHeader()));
    EXPECT_TRUE(HeaderShows(Screen()->TitleHeader()));
    EXPECT_EQ(Screen()->TitleHeader()->Title(), Tr("TXT_FIXTURE_HEADER_BTN_LIVE_MATCH"));
    // Cleared after the switch to the live tab, so that the two requests counted below both come
    // from the return to the fixtures.
    server.ClearRequests();
    TapTab("btnFixture");
    EXPECT_TRUE(HeaderShows(Screen()->WeekHeader()));
    EXPECT_FALSE(HeaderShows(Screen()->TitleHeader()));
    const QString shown = Screen()->WeekHeader()->Dropdown()->Value();
    // The last request decides what the list shows. Comparing it with the bar catches the case
    // where the two requests go out in the wrong order and the list ends on another week.
    EXPECT_EQ(ToText(AskedWeek()), shown);
    EXPECT_EQ(shown, WeekId(3)) << "the tab comes back on the week that it showed";
    EXPECT_EQ(server.Count(Opcodes::GetWeeklyFixtures), 2) << "both choices reach the server";

    // Opened again for another week, from its own tab or from another, it shows that week.
    for (const auto& [tab, week] : {std::pair{"btnFixture", 5}, {"btnLeagueTable", 7}}) {
        // The first pair reopens the screen for week 5 while the fixtures tab is in front, the
        // second for week 7 while the table is. In both cases the week passed in must win over the
        // week shown before.
        TapTab(tab);
        Await(PanelService::OpenPanel(PanelTypes::Fixtures, PanelFixturesProvider::Data{WeekId(week)}));
        Settle();
        EXPECT_EQ(Screen()->State(), MatchCenterState::Fixture);
        EXPECT_EQ(Screen()->WeekHeader()->Dropdown()->Value(), WeekId(week)) << tab;
        EXPECT_EQ(ToText(AskedWeek()), WeekId(week)) << tab;
    }
    EXPECT_EQ(Logged("is no id"), 0);
}

TEST_F(MatchCentreTest, TabsWaitASecondAndShowOnlyTheirOwnHeaderAndMark)
{
    LaunchSignedIn();
    // Open() is not used here, because it waits out the very second in which this test has to tap.
    Await(PanelService::OpenPanel(PanelTypes::LeagueTable));
    WaitFor<PanelMatchCenter>();
    Settle();
    TapField("btnFixture");
    Settle();
    EXPECT_EQ(Screen()->State(), MatchCenterState::LeagueTable) << "a tap in the first second does nothing";
    EXPECT_EQ(Screen()->TitleHeader()->Title(), Tr("TXT_FIXTURE_HEADER_BTN_LEAUGE_TABLE"));

    Advance(1s);
    // Fixtures come first, so the state really changes on the first pass; the screen was opened on
    // the table.
    const std::tuple<const char*, MatchCenterState, const char*> tabs[] = {
        {"btnFixture", MatchCenterState::Fixture, "selectFixture"},
        {"btnLiveMatch", MatchCenterState::LiveMatch, "selectLiveMatch"},
        {"btnLeagueTable", MatchCenterState::LeagueTable, "selectLeagueTable"}};
    for (const auto& [button, state, mark] : tabs) {
        TapTab(button);
        EXPECT_EQ(Screen()->State(), state);
        // Opened on another tab, the fixtures are first seen at the newest week, as when opened on them.
        if (state == MatchCenterState::Fixture)
            EXPECT_EQ(ToText(AskedWeek()), ToText(EnvironmentVariable::Instance()->Weeks().back().Id));
        const auto* bar = Find<NavbarTopPanelMatchCenter>();
        // Each mark is checked on every pass, not just the chosen one: with the live tab in front,
        // selectLiveMatch must show and the other two must be hidden.
        for (const auto& [other, otherState, otherMark] : tabs)
            EXPECT_EQ(bar->property(otherMark).value<QQuickItem*>()->isVisible(), otherState == state) << button;
    }
    const int panels = int(FindAll<InnerPanel>().size());
    // The table is already in front after the loop, so setting its state again must leave the
    // number of inner panels as it was.
    Screen()->SetState(MatchCenterState::LeagueTable);
    Settle();
    EXPECT_EQ(int(FindAll<InnerPanel>().size()), panels) << "the tab shown is not built again";
}

TEST_F(MatchCentreTest, TheTableOrdersTheClubsAndWritesGoalsAndDifference)
{
    LaunchSignedIn();
    const auto& teams = EnvironmentVariable::Instance()->Teams();
    // Must be set before Open, since the table asks for its data when it opens. Team 2 leads with
    // 41. Teams 0 and 1 are level on 30, and goals separate them: 20 - 10 = 10 against 12 - 16 =
    // -4. The expected order is therefore 2, 1, 0, which is the reverse of the order sent.
    server.Override<Opcodes::GetTeamsLeagueDetails>(std::vector<DataTeamLeagueDetails>{
        {teams.at(0).Id, 20, 30, 12, 16}, {teams.at(1).Id, 20, 30, 20, 10}, {teams.at(2).Id, 20, 41, 30, 20}});
    Open(PanelTypes::LeagueTable);
    EXPECT_EQ(server.Count(Opcodes::GetTeamsLeagueDetails), 1);

    const QList<ViewLeagueTableRanking*> rows = FindAll<ViewLeagueTableRanking>();
    ASSERT_EQ(rows.size(), 3);
    QStringList names;
    for (ViewLeagueTableRanking* row : rows)
        names.append(TextOf("txtTeamName", row));
    EXPECT_EQ(names, QStringList({Text(teams.at(2).Name), Text(teams.at(1).Name), Text(teams.at(0).Name)}));
    // Row 2 is the last one, team 0, whose goals 12 and 16 give "12:16" and -4.
    EXPECT_EQ(TextOf("txtFa", rows.at(2)), "12:16");
    EXPECT_EQ(TextOf("txtAverage", rows.at(2)), "-4");
}

TEST_F(MatchCentreTest, AStartedMatchOpensItsWidgetAndACountdownThatEndsStartsItsRow)
{
    LaunchSignedIn();
    Open(PanelTypes::LiveMatch);
    EXPECT_EQ(server.Count(Opcodes::LiveMatch), 1);
    Advance(1s);

    const QList<ViewLiveMatch*> rows = FindAll<ViewLiveMatch>();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(std::ranges::none_of(rows, [](const ViewLiveMatch* row) { return row->Data().isEnded; }));
    // Relies on the server's season offering at least one started match and, further down, one
    // that is still to come.
    const auto started = std::ranges::find_if(rows, &ViewLiveMatch::HasStarted);
    ASSERT_NE(started, rows.end());
    Tap(Field("btnLiveMacth", *started));
    Settle();

    const QString api = server.WebAddress() + "/";
    const QString token = LocalPrefs::GetString(PlayerPrefConstants::TOKEN);
    // Two pages are expected in this order: the general widget address with the language, then the
    // address of the tapped match, built from the stored token and the match id.
    EXPECT_EQ(webViews->Loaded(),
              QStringList({api + "client/LiveMatchWidget?lang=1",
                           api + "client/LiveMatchWidget/1/" + token + "/" + (*started)->Data().matchId->ToString()}));
    EXPECT_TRUE(std::ranges::any_of(Journal("app-analytics"), [](const auto& entry) {
        return entry.dump().find("widget_open") != std::string::npos;
    }));

    // The next kick-off is two minutes away.
    const auto upcoming = std::ranges::find_if(rows, [](const ViewLiveMatch* row) { return !row->HasStarted(); });
    ASSERT_NE(upcoming, rows.end());
    ViewLiveMatch* next = *upcoming;
    EXPECT_FALSE(Shown(next, "btnLiveMacth")) << "no button before the kick-off";
    EXPECT_TRUE(Shown(next, "timeContent"));
    // Measured on the frame loop's clock instead of the system's, because the test moves time
    // forward itself.
    const qint64 wait = FrameLoop::Instance()->UtcNow().secsTo((*upcoming)->Data().matchDate->ToQDateTime());
    // Keeps the jump below short: a kick-off ten minutes away or more means that the server's data
    // is not what this test expects.
    ASSERT_LT(wait, 600);
    // Goes two seconds past the kick-off, so a wait of 120 advances 122. The same row must then
    // swap its countdown for the button without a new request from the test.
    Advance(Seconds(wait + 2));
    EXPECT_TRUE(next->HasStarted());
    EXPECT_TRUE(Shown(next, "btnLiveMacth"));
    EXPECT_FALSE(Shown(next, "timeContent"));
}

TEST_F(MatchCentreTest, AJourneyFromHomeThroughTheThreeTabsAndBack)
{
    LaunchSignedIn();
    TapField("btnStrip");
    WaitFor<PanelMatchCenter>();
    Settle();
    // The screen was reached by a tap instead of Open(), so the first second has to be waited out
    // here.
    Advance(1s);
    Shot("match-centre-fixtures");
    EXPECT_FALSE(FindAll<ViewFixture>().isEmpty());

    TapTab("btnLiveMatch");
    Shot("match-centre-live");
    EXPECT_FALSE(FindAll<ViewLiveMatch>().isEmpty());
    TapTab("btnLeagueTable");
    Shot("match-centre-table");
    EXPECT_FALSE(FindAll<ViewLeagueTableRanking>().isEmpty());

    // The back button of the bar leads to Home, where the screen was opened from.
    Tap(Field("btnBack", Screen()->TitleHeader()));
    Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::Home; }, "Home");
    Settle();
    EXPECT_TRUE(Find<PanelHome>());
    EXPECT_FALSE(Find<PanelMatchCenter>());
}

TEST_F(MatchCentreTest, TheFixturesHelpClosesByItsButton)
{
    LaunchSignedIn();
    DialogMatchCenterFixture::Show();
    Settle();
    Shot("match-centre-fixtures-help");
    Tap(Field("btnClose", WaitFor<DialogMatchCenterFixture>()));
    WaitUntilGone<DialogMatchCenterFixture>();
}

TEST_F(MatchCentreTest, TheSquadScreensButtonLeadsHereAndBackToTheSquad)
{
    // The squad is stored before the launch, so that the player signs in with one already saved.
    server.SaveSquad(server.DemoPlayer().id);
    LaunchSignedIn();
    Await(PanelService::OpenPanel(PanelTypes::CreateTeam));
    Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::CreateTeam; }, "the squad screen");
    Settle();
    TapField("btnGetMatchCenter");
    WaitFor<PanelMatchCenter>();
    Settle();
    EXPECT_EQ(Screen()->State(), MatchCenterState::Fixture);
    Tap(Field("btnBack", Screen()->WeekHeader()));
    // Back returns to the screen that opened the match centre, here the squad, where the journey
    // from Home ends at Home.
    Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::CreateTeam; }, "the squad screen");
}

} // namespace kestrova
