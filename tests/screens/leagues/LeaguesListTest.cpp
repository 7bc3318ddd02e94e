/*
 * Checks the list of joined leagues against a test server whose answers can be overridden or made
 * to fail. Each test signs a player in, opens the list through the shared journey, and compares
 * the requests sent, the rows drawn or the data handed to the next screen. An override placed
 * before the list opens shapes its first answer, while a later one takes effect once the panel is
 * told to send its request again.
 */
#include "LeagueJourney.h"
#include "screens/leagues/create/PanelCreateLeague.h"

namespace kestrova {
namespace {

using LeaguesList = LeagueJourney;

// The row must hold an item in its imgLock property, since the pointer is dereferenced unchecked.
// Its visibility follows the league's password.
QQuickItem& Lock(const LeagueRow& row)
{
    return *row.property("imgLock").value<QQuickItem*>();
}

TEST_F(LeaguesList, OpeningReportsTheScreenAsksForTheFirstPageAndAnEmptyListShowsThePlaceholder)
{
    LaunchSignedIn(server.NewPlayer());
    // Drops what the launch itself sent, so that the requests read below come from opening the
    // list.
    server.ClearRequests();
    OpenLeagues();
    Shot("leagues-empty");

    const std::vector<Opcodes> sent = server.RequestOpcodes();
    const auto report = std::ranges::find(sent, Opcodes::OpenPanel);
    ASSERT_NE(report, sent.end());
    // The search starts at the report instead of at the beginning, so a list request counts here
    // just when it follows the report.
    EXPECT_NE(std::find(report, sent.end(), Opcodes::GetJoinedLeagueList), sent.end()) << "the report goes first";
    EXPECT_EQ(server.Requests<Opcodes::OpenPanel>().back(), EnumNumber(PanelTypes::Leagues));
    const DataLeagueFilter filter = server.Requests<Opcodes::GetJoinedLeagueList>().back();
    EXPECT_FALSE(filter.IsLegend);
    EXPECT_EQ(filter.Page, 1);
    EXPECT_FALSE(filter.Text.has_value());
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_LEAGUE_NO_JOINED_LEAGUE")));
    EXPECT_EQ(Rows().Count(), 0);
}

TEST_F(LeaguesList, RowsShowTheirLeagueAndALaterAnswerReplacesThemButAnErrorDoesNot)
{
    LaunchSignedIn();
    OpenLeagues();
    Shot("leagues-demo");
    // The demo player is in the partner's league, a locked one and an open one.
    ASSERT_EQ(Rows().Count(), 3);
    EXPECT_TRUE(Shows(QString::fromUtf8("Pınarbaşı Ligi")));
    EXPECT_FALSE(Shows(Tr("TXT_PANEL_LEAGUE_NO_JOINED_LEAGUE")));

    // The two leagues differ on purpose: one has the legend state and a password, the other has
    // sponsor colours. The count of 1234 must come out as "1234", without a thousands separator.
    ReceiveDataMyLeagues legend = League("Efsaneler", 1234);
    legend.LeagueState = true;
    legend.HasPassword = true;
    ReceiveDataMyLeagues sponsored = League("Sponsorlu");
    sponsored.MySponsoredLeague = MySponsoredLeague{.BGColor = "not a colour", .FontTitleColor = "#FF0000"};
    server.Override<Opcodes::GetJoinedLeagueList>(OptionalList<ReceiveDataMyLeagues>{{legend, sponsored}});
    // The override alone changes nothing on screen; the panel has to ask again to receive it.
    Find<PanelLeagues>()->SendGetJoinedLeagueListRequest();
    Settle();

    ASSERT_EQ(Rows().Count(), 2);
    auto* legendRow = Rows().CellAt<ViewMyLeagues>(0);
    auto* sponsoredRow = Rows().CellAt<ViewMyLeagues>(1);
    ASSERT_TRUE(legendRow && sponsoredRow);
    EXPECT_EQ(legendRow->State(), LeagueState::Legend);
    EXPECT_EQ(TextOf("txtNumberOfTeamsInLeague", legendRow), "1234");
    EXPECT_EQ(TextOf("txtAveragePoint", legendRow), "41");
    EXPECT_TRUE(Lock(*legendRow).isVisible());
    EXPECT_FALSE(legendRow->Sponsored());

    EXPECT_EQ(sponsoredRow->State(), LeagueState::Default);
    EXPECT_TRUE(sponsoredRow->Sponsored());
    // The two colours are parsed independently: the bad ground colour stays fully transparent,
    // while the valid title colour is still applied and the row still counts as sponsored.
    EXPECT_EQ(sponsoredRow->GroundColor().alpha(), 0) << "a colour that does not parse leaves the template's";
    EXPECT_EQ(sponsoredRow->TitleColor(), QColor("#FF0000"));
    EXPECT_FALSE(Lock(*sponsoredRow).isVisible());

    // A single refusal with code 7. The two rows from the previous answer must survive it instead
    // of being cleared.
    server.Fail(Opcodes::GetJoinedLeagueList, 7, devserver::Times::Once);
    Find<PanelLeagues>()->SendGetJoinedLeagueListRequest();
    Settle();
    EXPECT_EQ(Rows().Count(), 2);

    // A league created meanwhile joins the end, its name in line with the others'.
    PanelCreateLeague::Created.Raise(League(" Ab "));
    Settle();
    // Two rows kept through the error plus the new one make three, so the created league is at
    // index 2.
    ASSERT_EQ(Rows().Count(), 3);
    auto* created = Rows().CellAt<ViewMyLeagues>(2);
    ASSERT_TRUE(created);
    EXPECT_EQ(TextOf("txtLeagueName", created), "Ab");
}

TEST_F(LeaguesList, ARowOpensItsStandingsAsAMemberAndTheButtonsOpenJoinAndCreate)
{
    LaunchSignedIn();
    for (const PanelTypes screen : {PanelTypes::LeagueDetail, PanelTypes::JoinLeague, PanelTypes::CreateLeague})
        StandIn(screen, {.button = NavbarButtonType::Leagues});
    ReceiveDataMyLeagues owned = League("Bizim Lig", 12);
    // Matching the signed-in player's id is what makes isUserOwnerOfTheLeague true further down.
    owned.OwnerId = server.DemoPlayer().id;
    owned.StartWeek = DateTime::FromQDateTime(QDateTime(QDate(2026, 8, 14), QTime(18, 0), Qt::UTC));
    server.Override<Opcodes::GetJoinedLeagueList>(OptionalList<ReceiveDataMyLeagues>{{owned}});
    OpenLeagues();

    Tap(QString("Bizim Lig"));
    WaitForScreen(PanelTypes::LeagueDetail);
    const auto data = lastData.As<PanelLeagueDetailProvider::Data>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->id, owned.Id);
    EXPECT_EQ(data->state, LeagueState::Default);
    ASSERT_TRUE(data->leagueDetail);
    EXPECT_EQ(data->leagueDetail->leagueName, QString("Bizim Lig"));
    EXPECT_EQ(data->leagueDetail->leagueDetail, QString("Slogan of Bizim Lig"));
    EXPECT_TRUE(data->leagueDetail->isUserInThisLeague);
    EXPECT_TRUE(data->leagueDetail->isUserOwnerOfTheLeague);
    EXPECT_EQ(data->leagueDetail->userRanking, 12);
    EXPECT_EQ(data->leagueDetail->numberOfTeams, 12u);
    EXPECT_EQ(data->leagueDetail->startWeek, owned.StartWeek);
    EXPECT_FALSE(data->leagueDetail->hasPassword);

    StandalonePanelService::CurrentStandalonePanel()->DeActivate();
    WaitFor<PanelLeagues>();
    Settle();
    TapField("btnJoinDefaultLeague");
    WaitForScreen(PanelTypes::JoinLeague);
    // Join is opened with no data at all, unlike the standings and create screens.
    EXPECT_FALSE(lastData);

    StandalonePanelService::CurrentStandalonePanel()->DeActivate();
    WaitFor<PanelLeagues>();
    Settle();
    TapField("btnnCreateDefaultLeague");
    WaitForScreen(PanelTypes::CreateLeague);
    const auto create = lastData.As<PanelCreateLeagueProvider::Data>();
    ASSERT_TRUE(create && create->receiveDataCreateLeague);
    // The create screen is shared with editing: a false flag and an empty current name mark a new
    // league.
    EXPECT_FALSE(create->receiveDataCreateLeague->IsUpdateOrCreate);
    EXPECT_TRUE(create->currentLeagueName.isEmpty());
}

} // namespace
} // namespace kestrova
