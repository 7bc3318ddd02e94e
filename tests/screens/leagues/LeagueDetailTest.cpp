/*
 * Follows the standings of a league from opening to closing for its different viewers: member,
 * visitor and owner. Opening subscribes to the league's events, the answer settles whether the
 * viewer is a member, and the standings then load page by page for the season or a chosen week.
 * The tests use a server whose answers can be delayed, failed or overridden, and compare its
 * request log with the rows and bars on screen. Clearing that log marks the point from which the
 * next counts run.
 */
#include "LeagueJourney.h"
#include "devserver/Ids.h"
#include "devserver/World.h"
#include "devserver/leagues/LeagueStore.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "screens/leagues/create/PanelCreateLeague.h"
#include "screens/leagues/detail/DialogCustomLeagueWelcome.h"
#include "screens/leagues/detail/DialogLeagueDetailAssistant.h"
#include "screens/leagues/detail/LeagueFactsPanel.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "screens/leagues/join/InnerPanelPasswordJoinLeague.h"
#include "screens/leagues/join/PanelJoinLeague.h"
#include "ui/dialogs/DialogOkay.h"
#include "user/UserManager.h"

namespace kestrova {
namespace {

using devserver::IdKind;
using devserver::IdOf;

// The id under which the server seeds Pınarbaşı Ligi, the sponsored league with banners that
// cannot be left.
const Guid PartnerLeague = IdOf(IdKind::League, 1);
const Guid LockedLeague = IdOf(IdKind::League, 5);
// The id of Tepebaşı Dostlar Ligi, which has no password. The demo player belongs to it, a new
// player does not.
const Guid OpenLeague = IdOf(IdKind::League, 12);

// Standings, List and Part dereference what they find without a check, so they are for use while
// the standings are open.
class LeagueDetail : public LeagueJourney
{
public:
    // Taps the name in the player's own leagues list. A league he has not joined has to be reached
    // through the search or opened by id.
    void OpenStandings(const QString& name)
    {
        OpenLeagues();
        Tap(name);
        WaitFor<PanelLeagueDetail>();
        Settle();
    }

    PanelLeagueDetail& Standings() const { return *Find<PanelLeagueDetail>(); }
    RecyclingList& List() const { return *Standings().findChild<RecyclingList*>(); }
    // An entry holds the league, the week and the page number. The week of a season request is an
    // empty Guid, not an absent value.
    std::vector<std::tuple<Guid, std::optional<Guid>, int>> Pages() const
    {
        return server.Requests<Opcodes::GetLeagueParticipantList>();
    }
    // The list mixes members with banners, so rows are counted by the type each item holds. The
    // size of the list would include the banners.
    int MemberRows() const
    {
        return int(std::ranges::count_if(Standings().Items(), [](const LeagueDetailItem& item) {
            return std::holds_alternative<ReceiveDataLeagueDetailView>(item);
        }));
    }

    /// A part of the screen, shown or not.
    QQuickItem& Part(const char* name) const { return *Standings().property(name).value<QQuickItem*>(); }

    // Asks for the next page, if one is left, and waits for its answer.
    void ScrollToEnd()
    {
        List().SetNormalizedPosition(1);
        Settle();
    }

    void ScrollToTop()
    {
        List().SetNormalizedPosition(0);
        Settle();
    }

    void OkDialog()
    {
        WaitFor<DialogOkay>();
        TapField("btnOk");
        Settle();
    }

    /// A league of `player` with so many imagined rivals beside him.
    Guid OwnLeague(const devserver::Player& player, int rivals)
    {
        // Create enters the owner as a member himself, so 8 rivals make a league of 9. The league
        // is written straight into the server's state, so this is called before the player signs
        // in and loads his leagues.
        devserver::League& league =
            server.State().leagues.Create("Salı Akşamı", "Kim kazanır?", "gizli1", false, player.id);
        for (int rival = 1; rival <= rivals; ++rival)
            league.members.push_back(IdOf(IdKind::Rival, rival));
        return league.id;
    }
};

TEST_F(LeagueDetail, TheSeasonComesPageByPageWithTheOwnPlaceAndBannersAndClosingEndsTheSubscription)
{
    LaunchSignedIn();
    server.ClearRequests();
    OpenStandings(QString::fromUtf8("Pınarbaşı Ligi"));
    Shot("league-detail-sponsored");

    // Copied out of the log here, so the unsubscription sent at the end of the test does not
    // change it.
    const auto subscriptions = server.Requests<Opcodes::SubscribeToUserLeagueEvents>();
    ASSERT_EQ(subscriptions.size(), 1u);
    EXPECT_EQ(subscriptions[0].LeagueId, PartnerLeague);
    EXPECT_TRUE(subscriptions[0].IsSubscribeAction);
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(Pages()[0], std::tuple(PartnerLeague, std::optional(Guid()), 1)) << "the season, page 1";
    EXPECT_TRUE(Standings().IsUserInThisLeague());
    EXPECT_TRUE(Part("bottomInfoPanel").isVisible());
    EXPECT_FALSE(Part("emptObj").isVisible());
    EXPECT_NE(TextOf("txtMyUserRanking"), "-") << "the own figures came with the first page";
    EXPECT_EQ(MemberRows(), 50);

    // A jersey design chosen meanwhile shows in the own emblem at once.
    const QString design = UserUniformDetails::GetJerseySprite(3);
    // An empty design would let the comparison below pass without showing that the emblem changed.
    ASSERT_FALSE(design.isEmpty());
    UserManager::Instance()->UniformDetails().SetUniformDesignSprite(design);
    EXPECT_EQ(Part("imgDesignUniform").property("art").toString(), design);
    EXPECT_TRUE(Part("imgDesignUniform").property("image").value<QImage>().isNull());

    // The sponsor's own banners, after the third and the seventh row.
    const auto& items = Standings().Items();
    // Items 0 to 2 are members and the first banner is item 3. Four more members take 4 to 7,
    // which puts the second banner, after the seventh member, at 8.
    ASSERT_TRUE(std::holds_alternative<LeagueBannerItem>(items.at(3)));
    EXPECT_EQ(std::get<LeagueBannerItem>(items[3]).BannerType, BannerTypes::LeaguesDetailFirstBanner);
    ASSERT_TRUE(std::holds_alternative<LeagueBannerItem>(items.at(8)));
    EXPECT_EQ(std::get<LeagueBannerItem>(items[8]).BannerType, BannerTypes::LeaguesDetailSecondBanner);
    EXPECT_EQ(std::get<LeagueBannerItem>(items[8]).DynamicBannerId, QString(devserver::LeagueStore::SponsorBannerId));

    // Two scrolls load pages 2 and 3. They bring 50 and 41 members, so the count is 50 + 50 + 41 =
    // 141.
    ScrollToEnd();
    ScrollToEnd();
    ASSERT_EQ(Pages().size(), 3u);
    EXPECT_EQ(std::get<2>(Pages()[1]), 2);
    EXPECT_EQ(std::get<2>(Pages()[2]), 3);
    EXPECT_EQ(MemberRows(), 141) << "140 rivals and the demo player";
    ScrollToEnd();
    EXPECT_EQ(Pages().size(), 3u) << "a short page was the last";
    EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return item.index() == 1; }), 2);

    TapField("btnBack");
    WaitUntilGone<PanelLeagueDetail>();
    Settle();
    // The last request must be the unsubscription, and the server's own list of subscribers must
    // agree with it.
    EXPECT_FALSE(server.Requests<Opcodes::SubscribeToUserLeagueEvents>().back().IsSubscribeAction);
    EXPECT_FALSE(server.State().leagues.Find(PartnerLeague)->subscribers.contains(server.DemoPlayer().id));
}

TEST_F(LeagueDetail, StandingsOnTheirWayAreNotShownAsEmpty)
{
    LaunchSignedIn();
    OpenLeagues();
    // Set after the leagues list has loaded, and followed by a plain tap, because OpenStandings
    // would settle and so wait the delay out.
    server.SetDelay(Opcodes::GetLeagueParticipantList, 3s);
    Tap(QString::fromUtf8("Pınarbaşı Ligi"));
    WaitFor<PanelLeagueDetail>();
    Advance(1s);
    EXPECT_TRUE(List().Loading());
    EXPECT_FALSE(Shows(Tr("TXT_PANEL_LEAGUE_DETAIL_EMPTY")));
    // Brings the clock to 4 s, past the 3 s delay, so the rows have had time to arrive.
    Advance(3s);
    Settle();
    EXPECT_FALSE(List().Loading());
    EXPECT_GT(MemberRows(), 0);
}

TEST_F(LeagueDetail, RankZeroShowsTheTeamCountAFailedPageIsAskedAgainAndAWeekChangeDropsTheStaleAnswer)
{
    LaunchSignedIn();
    // Rank 0 stands for no place yet, and the screen shows the number of teams instead: 140 rivals
    // and the player make 141.
    server.Override<Opcodes::GetMyUserLeaguePointAndRanking>(
        DataUserLeaguePointAndRanking{.LeagueId = PartnerLeague, .Rank = 0, .Point = 37});
    OpenStandings(QString::fromUtf8("Pınarbaşı Ligi"));
    EXPECT_EQ(TextOf("txtMyUserRanking"), "141") << "the last place";
    EXPECT_EQ(TextOf("txtMyUserPoint"), "37");
    // Ends the override before the paging steps, which need the server's normal answers.
    server.RestoreAll();

    server.Fail(Opcodes::GetLeagueParticipantList, int(LeagueErrorCodes::ServerError), devserver::Times::Once);
    ScrollToEnd();
    // Leaving the end and returning to it is what asks for the failed page again.
    ScrollToTop();
    ScrollToEnd();
    ASSERT_EQ(Pages().size(), 3u);
    EXPECT_EQ(std::get<2>(Pages()[1]), 2);
    EXPECT_EQ(std::get<2>(Pages()[2]), 2) << "the failed page again";
    // Pages 1 and 2 once each: the failed try neither left a gap nor doubled any rows.
    EXPECT_EQ(MemberRows(), 100);

    const std::vector<ReceiveDataWeek>& weeks = EnvironmentVariable::Instance()->Weeks();
    ASSERT_FALSE(weeks.empty());
    const ReceiveDataWeek week = weeks.front();
    server.SetDelay(Opcodes::GetLeagueParticipantList, 800ms);
    // Set without settling, so that page 3 is still under way when the week changes.
    List().SetNormalizedPosition(1);
    Frames(3);
    ASSERT_EQ(Pages().size(), 4u) << "page 3 is on its way";
    Standings().WeekHeader()->SetSelectedWeek(week);
    Settle();
    ASSERT_EQ(Pages().size(), 5u);
    EXPECT_EQ(Pages()[4], std::tuple(PartnerLeague, week.Id, 1)) << "page 1 of the new week at once";
    // Page 3 of the season holds 41 members, so appending it to the new week would give 91.
    EXPECT_EQ(MemberRows(), 50) << "the season's page 3 was dropped";
    ScrollToEnd();
    // The page number started over with the week: after page 1 comes page 2, not the season's page
    // 4.
    EXPECT_EQ(Pages().back(), std::tuple(PartnerLeague, week.Id, 2));
}

TEST_F(LeagueDetail, TheServerDecidesMembershipAndOnlyMembersOpenTeams)
{
    LaunchSignedIn();
    // The demo player is a member, but the server's answer to this one subscription says he is
    // not, and that answer must win.
    server.Override<Opcodes::SubscribeToUserLeagueEvents>(false, devserver::Times::Once);
    OpenStandings(QString::fromUtf8("Tepebaşı Dostlar Ligi"));
    Shot("league-detail-visitor");
    EXPECT_FALSE(Standings().IsUserInThisLeague()) << "whatever the leagues list said";
    EXPECT_FALSE(Part("bottomInfoPanel").isVisible());
    EXPECT_TRUE(Part("joinLeagueInnerPanel").isVisible());

    server.ClearRequests();
    // A visitor's tap on a row gives the warning to join and must not ask for the team.
    Tap(List().CellAt<ViewLeagueDetail>(0));
    Settle();
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_PANEL_LEAGUE_JOIN")));
    EXPECT_EQ(server.Count(Opcodes::GetUserTeamDetails), 0);
    OkDialog();

    TapField("btnInfo");
    Settle();
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_PANEL_LEAGUE_JOIN"))) << "a visitor's info is the same warning";
    OkDialog();

    // Opened again, the server says member: another's row asks for that team, which then opens.
    TapField("btnBack");
    // The closing panel has to be gone, or the wait in OpenStandings could find it instead of the
    // new one.
    WaitUntilGone<PanelLeagueDetail>();
    OpenStandings(QString::fromUtf8("Tepebaşı Dostlar Ligi"));
    // The override was good for one answer, so this subscription gets the server's real one.
    ASSERT_TRUE(Standings().IsUserInThisLeague());
    const auto* row = List().CellAt<ViewLeagueDetail>(0);
    ASSERT_TRUE(row);
    const Guid member = row->Data().Id;
    // The row must belong to someone else, or the request below would not prove that a member can
    // open another's team.
    ASSERT_NE(member, server.DemoPlayer().id) << "the demo player is not the leader";
    Tap(List().CellAt<ViewLeagueDetail>(0));
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::GetUserTeamDetails>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::GetUserTeamDetails>()[0], member);
    LeaveScreen(PanelTypes::TeamDetails);
}

TEST_F(LeagueDetail, TheOwnerTicksMembersByIdScrollsAndRemovesExactlyThose)
{
    const devserver::Player owner = server.NewPlayer();
    // With the owner this makes 61 members, more than one page, so scrolling to the end loads
    // further rows while the ticks are set.
    const Guid league = OwnLeague(owner, 60);
    LaunchSignedIn(owner);
    OpenStandings(QString::fromUtf8("Salı Akşamı"));
    ASSERT_TRUE(Standings().IsUserOwnerOfTheLeague());

    TapField("btnInfo");
    WaitFor<DialogLeagueDetailAssistant>();
    Shot("league-detail-owner-menu");
    TapField("btnnSelectLeagueMembers");
    Settle();
    EXPECT_TRUE(Part("btnRemovePlayerFromLeague").isVisible());

    std::vector<Guid> ticked;
    // Runs until two members are ticked. The owner has one row to skip, so index 2 is the furthest
    // it goes, and a missing cell ends the test.
    for (int index = 0; ticked.size() < 2; ++index) {
        auto* row = List().CellAt<ViewLeagueDetail>(index);
        ASSERT_TRUE(row);
        if (row->Data().Id == owner.id) {
            EXPECT_FALSE(row->ToggleState()) << "never the owner's own row";
            continue;
        }
        EXPECT_TRUE(row->ToggleState());
        // The toggle is looked up inside this row, since the other rows have one of the same name.
        Tap(Field("toggleSelect", row));
        ticked.push_back(row->Data().Id);
    }
    Shot("league-detail-selection");
    ScrollToEnd();
    ScrollToTop();
    int shownTicks = 0;
    // Passes over indices that have no visible member cell, such as banners, so the ticks counted
    // are those on screen.
    for (int index = 0; index < List().Count(); ++index)
        if (auto* row = List().CellAt<ViewLeagueDetail>(index); row && row->isVisible())
            shownTicks += row->property("toggleSelect").value<Toggle*>()->IsOn() ? 1 : 0;
    EXPECT_EQ(shownTicks, 2) << "the ticks are the members', not the recycled cells'";

    server.ClearRequests();
    TapField("btnRemovePlayerFromLeague");
    Settle();
    const auto removals = server.Requests<Opcodes::KickFromLeague>();
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].LeagueId, league);
    // Compared in order as well: the ids must be sent in the order in which they were ticked.
    EXPECT_EQ(Items(removals[0].UserIds), ticked);
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_LEAGUE_DETAIL_KICK_MEMBER")));

    TapField("btnOk");
    // 400 ms is still short of the half second; the further 200 ms below make 600 and pass it.
    Advance(400ms);
    EXPECT_TRUE(Pages().empty()) << "the reload waits half a second";
    Advance(200ms);
    Settle();
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(Pages()[0], std::tuple(league, std::optional(Guid()), 1));
    EXPECT_EQ(MemberRows(), 50);
    // 61 members less the two that were ticked.
    EXPECT_EQ(server.State().leagues.Find(league)->members.size(), 59u);
    EXPECT_FALSE(Part("btnRemovePlayerFromLeague").isVisible());
    EXPECT_FALSE(Standings().IsSelecting());
}

TEST_F(LeagueDetail, AMemberRemovedWhileWatchingIsToldAndOthersRemovedReloadTheList)
{
    LaunchSignedIn();
    OpenStandings(QString::fromUtf8("Tepebaşı Dostlar Ligi"));
    server.ClearRequests();
    // The pushed list does not name the player, so he stays in the league and just sees the
    // standings reload.
    server.Push<Opcodes::UserKickedFromUserLeague>(std::vector{IdOf(IdKind::Rival, 3)});
    Settle();
    ASSERT_EQ(Pages().size(), 1u) << "others' removal reloads page 1";
    EXPECT_EQ(std::get<2>(Pages()[0]), 1);

    // Now the list names him next to a rival. His own id decides: he is told, his leagues are
    // fetched again and the standings close after OK.
    server.Push<Opcodes::UserKickedFromUserLeague>(std::vector{IdOf(IdKind::Rival, 4), server.DemoPlayer().id});
    Settle();
    Shot("league-detail-removed");
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_PANEL_KICK_USER_LEAGUE_DESCRIPTION")));
    EXPECT_EQ(server.Count(Opcodes::GetJoinedLeagueList), 1);
    EXPECT_FALSE(Standings().IsUserInThisLeague());
    OkDialog();
    WaitUntilGone<PanelLeagueDetail>();
}

TEST_F(LeagueDetail, AVisitorJoinsWithThePasswordFromTheStandingsAndAFailedOpenJoinShowsTheBarAgain)
{
    // A new player does not belong to the league, so he comes to its standings through the search
    // and its details button.
    LaunchSignedIn(server.NewPlayer());
    OpenLeagues();
    TapField("btnJoinDefaultLeague");
    WaitFor<PanelJoinLeague>();
    Settle();
    TapField("iFLeagueNameFilter");
    Type(QString::fromUtf8("Kadıköy Dostlar"));
    PressKey(Qt::Key_Return);
    Settle();
    TapField("btnDetails");
    WaitFor<PanelLeagueDetail>();
    Settle();
    ASSERT_FALSE(Standings().IsUserInThisLeague());

    TapField("joinLeagueInnerPanel");
    WaitFor<InnerPanelPasswordJoinLeague>();
    TapField("ifPassword");
    Type("yanlis");
    TapField("btnJoin");
    Settle();
    EXPECT_TRUE(Shows(Tr("PasswordsNotMatch")));
    OkDialog();
    ASSERT_TRUE(Find<InnerPanelPasswordJoinLeague>()) << "the prompt stays for another try";
    // The prompt empties the field itself after a refusal, so the next password can be typed
    // without clearing it.
    EXPECT_EQ(TextOf("ifPassword"), QString());

    server.ClearRequests();
    TapField("ifPassword");
    Type(devserver::LeagueStore::SeededPassword);
    TapField("btnJoin");
    Settle();
    EXPECT_FALSE(Find<InnerPanelPasswordJoinLeague>());
    EXPECT_EQ(server.Requests<Opcodes::JoinLeague>().back().LeaguePassword, QString("kestrova"));
    // Joining does not simply switch the screen to member: it subscribes anew, and the log was
    // cleared just before, so this one request belongs to the join.
    ASSERT_EQ(server.Requests<Opcodes::SubscribeToUserLeagueEvents>().size(), 1u) << "subscribed again";
    EXPECT_TRUE(Standings().IsUserInThisLeague());
    EXPECT_TRUE(Part("bottomInfoPanel").isVisible());
    Shot("league-detail-joined");

    // An open league joins at once; after a failure the bar is back.
    TapField("btnBack");
    WaitUntilGone<PanelLeagueDetail>();
    // Opened by id and without the leagues list, with the number of teams supplied by the caller.
    Await(PanelService::OpenPanel(PanelTypes::LeagueDetail,
                                  PanelLeagueDetailProvider::Data{
                                      .id = OpenLeague, .leagueDetail = ReceiveDataLeagueDetail{.numberOfTeams = 9}}));
    WaitFor<PanelLeagueDetail>();
    Settle();
    server.Fail(Opcodes::JoinLeague, int(LeagueErrorCodes::ServerError), devserver::Times::Once);
    TapField("joinLeagueInnerPanel");
    Settle();
    EXPECT_FALSE(Find<InnerPanelPasswordJoinLeague>());
    // The request went out with no password and no prompt, so the failure came from the server and
    // not from the screen.
    EXPECT_EQ(server.Requests<Opcodes::JoinLeague>().back().LeaguePassword, QString());
    OkDialog();
    EXPECT_TRUE(Part("joinLeagueInnerPanel").isVisible());
}

TEST_F(LeagueDetail, AMemberLeavesThroughTheFactsButNotTheExclusiveLeague)
{
    LaunchSignedIn();
    OpenStandings(QString::fromUtf8("Pınarbaşı Ligi"));
    TapField("btnInfo");
    WaitFor<InnerPanelOtherLeaguePointDetail>();
    Shot("league-detail-facts");
    EXPECT_FALSE(Part("bottomInfoPanel").isVisible() && Part("emptObj").isVisible());
    TapField("btnLeaveLeague");
    Settle();
    // The sponsored league refuses to be left: the player gets a dialog and remains a member with
    // his own bar in place.
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_LEAGUE_DETAIL_PRIVATE_LEAGUE_LEAVE")));
    OkDialog();
    EXPECT_TRUE(Standings().IsUserInThisLeague());
    EXPECT_TRUE(Part("bottomInfoPanel").isVisible());

    TapField("btnBack");
    WaitUntilGone<PanelLeagueDetail>();
    OpenStandings(QString::fromUtf8("Tepebaşı Dostlar Ligi"));
    server.ClearRequests();
    TapField("btnInfo");
    WaitFor<InnerPanelOtherLeaguePointDetail>();
    EXPECT_EQ(TextOf("txtStartWeek").size(), 10) << "dd-MM-yyyy";
    TapField("btnLeaveLeague");
    Settle();
    // Comparing the whole log with a single id also proves that the request was sent just once.
    EXPECT_EQ(server.Requests<Opcodes::LeaveLeague>(), std::vector{OpenLeague});
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_PANEL_LEAVE_USER_LEAGUE_DESCRIPTION")));
    EXPECT_EQ(server.Count(Opcodes::GetJoinedLeagueList), 1);
    OkDialog();
    WaitFor<PanelLeagues>();
    Settle();
    EXPECT_EQ(Rows().Count(), 2);
}

TEST_F(LeagueDetail, TheOwnersFactsShowTheAverageOfTheListedMembersAndSettingsPassOverTheStandings)
{
    const devserver::Player owner = server.NewPlayer();
    // Nine members fit on one page, so the sum below covers the whole league and not just the rows
    // loaded so far.
    OwnLeague(owner, 8);
    LaunchSignedIn(owner);
    OpenStandings(QString::fromUtf8("Salı Akşamı"));
    int total = 0;
    // Banners share the list and have no points, so they are skipped.
    for (const auto& item : Standings().Items())
        if (const auto* member = std::get_if<ReceiveDataLeagueDetailView>(&item))
            total += int(member->UserPoint);
    ASSERT_EQ(MemberRows(), 9);
    // Integer division drops the remainder: a total of 100 over 9 members gives 11. The facts
    // sheet must show the same figure.
    EXPECT_EQ(Standings().LeagueAverage(), total / 9);

    TapField("btnInfo");
    WaitFor<DialogLeagueDetailAssistant>();
    TapField("btnLeagueDetails");
    WaitFor<InnerPanelLeaguePointDetail>();
    Shot("league-detail-owner-facts");
    EXPECT_EQ(TextOf("txtLeaguePoint"), QString::number(total / 9));
    // Looked up inside the facts sheet, so that a field of the same name elsewhere cannot answer.
    EXPECT_EQ(TextOf("txtNumberOfTeam", Find<InnerPanelLeaguePointDetail>()), "9");
    TapField("btnClose");
    Settle();
    EXPECT_TRUE(Part("bottomInfoPanel").isVisible());

    // The sheet follows a finger down: a short pull springs back, a long one closes it.
    TapField("btnInfo");
    WaitFor<DialogLeagueDetailAssistant>();
    TapField("btnLeagueDetails");
    WaitFor<InnerPanelLeaguePointDetail>();
    Settle();
    QQuickItem* name = Find<InnerPanelLeaguePointDetail>()->property("txtLeagueName").value<QQuickItem*>();
    // Measured after Settle, when the sheet has stopped moving. It serves both as the start of the
    // pulls and as the place to which the sheet must return.
    const QPointF onSheet = CentreOf(name);
    Drag(onSheet, onSheet + QPointF(0, 60));
    // Gives the sheet time to spring back after a pull of 60, well short of the 500 that closes it
    // further down.
    Advance(500ms);
    ASSERT_TRUE(Find<InnerPanelLeaguePointDetail>());
    EXPECT_EQ(CentreOf(name), onSheet) << "back in its place";
    // The own bar stays hidden as long as the sheet is open, even after a pull that came to
    // nothing.
    EXPECT_FALSE(Part("bottomInfoPanel").isVisible());
    Drag(onSheet, onSheet + QPointF(0, 500));
    WaitUntilGone<InnerPanelLeaguePointDetail>();
    EXPECT_TRUE(Part("bottomInfoPanel").isVisible()) << "closing by a pull tells the standings, as the button does";

    TapField("btnInfo");
    WaitFor<DialogLeagueDetailAssistant>();
    TapField("btnSettings");
    WaitFor<PanelCreateLeague>();
    Settle();
    TapField("ifLeagueName");
    Type(" Gecesi");
    TapField("btnUpdateLeague");
    OkDialog();
    // Once the update is confirmed, the way leads straight to the leagues list.
    WaitFor<PanelLeagues>();
    Settle();
    EXPECT_FALSE(Find<PanelLeagueDetail>()) << "the changed league's old standings are passed over";
}

TEST_F(LeagueDetail, ASponsorsWelcomeShowsWhileTheStandingsAreOpenAndItsCloseButtonMarksItSeen)
{
    LaunchSignedIn();
    OpenStandings(QString::fromUtf8("Pınarbaşı Ligi"));
    // The id is kept in a local popup because the request that marks the announcement as seen has
    // to carry the same one.
    DataPopUp popup{.Id = Guid::NewGuid(),
                    .Title = "Hoş geldin",
                    .Description = "Her hafta ödül var.",
                    .FirstBtnText = "Tamam",
                    .FirstBtnAction = PanelTypes::Default,
                    .HasSecondBtn = false};
    server.Push<Opcodes::SendPopUp>(popup);
    auto* welcome = WaitFor<DialogCustomLeagueWelcome>();
    Settle();
    Shot("league-detail-welcome");
    EXPECT_TRUE(welcome->PlainFirstButton()) << "a lone first button is plain text";
    TapField("btnFirst");
    WaitUntilGone<DialogCustomLeagueWelcome>();
    EXPECT_EQ(server.Count(Opcodes::MarkAnnouncementAsShown), 0) << "leaving through a button marks nothing";

    // The same popup is pushed again, now with a second button, which also changes how the first
    // one is drawn.
    popup.HasSecondBtn = true;
    popup.SecondBtnText = "Sonra";
    server.Push<Opcodes::SendPopUp>(popup);
    // The first dialog has gone, so the pointer is replaced before it is used again.
    welcome = WaitFor<DialogCustomLeagueWelcome>();
    Settle();
    EXPECT_FALSE(welcome->PlainFirstButton());
    // The label is searched for inside the dialog, since closing through this button, and not
    // through the first, marks the announcement as seen.
    Tap(WithText(Tr("TXT_CLOSE"), welcome));
    WaitUntilGone<DialogCustomLeagueWelcome>();
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::MarkAnnouncementAsShown>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::MarkAnnouncementAsShown>()[0], popup.Id);
    EXPECT_FALSE(Part("emptObj").isVisible()) << "a member gets no join bar from a popup's going";
}

} // namespace
} // namespace kestrova
