/*
 * Exercises the league search: paging, searching by name, joining with and without a password, and
 * the variant for legends. The tests read the requests that reached the test server next to the
 * rows in the list, so a wrong page, a repeated request or a late answer shows up in one or the
 * other. Delays and one-time failures are set on the server just before the step they should hit,
 * because an earlier request would use them up.
 */
#include "LeagueJourney.h"
#include "devserver/leagues/LeagueStore.h"
#include "net/ServerManager.h"
#include "screens/leagues/join/InnerPanelPasswordJoinLeague.h"
#include "screens/leagues/join/PanelJoinLeague.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {
namespace {

class JoinLeague : public LeagueJourney
{
public:
    void OpenSearch()
    {
        OpenLeagues();
        TapField("btnJoinDefaultLeague");
        WaitFor<PanelJoinLeague>();
        Settle();
    }

    // Looks the list up anew on each call and dereferences it unchecked, so the search screen must
    // be open.
    RecyclingList& Found() const { return *Find<PanelJoinLeague>()->findChild<RecyclingList*>(); }
    std::vector<DataLeagueFilter> Asked() const { return server.Requests<Opcodes::GetAllLeagueList>(); }

    // Reaching position 1 is what asks for the next page. Settle then lets the answer arrive, so a
    // test that needs the request still under way sets the position itself.
    void ScrollToEnd()
    {
        Found().SetNormalizedPosition(1);
        Settle();
    }

    // Return sends the search. There is no Settle here, so that callers can look at the screen
    // while the answer is on its way.
    void SearchFor(const QString& text)
    {
        TapField("iFLeagueNameFilter");
        Type(text);
        PressKey(Qt::Key_Return);
    }
};

TEST_F(JoinLeague, PagesOfFiftyFollowAsTheListEndsUntilAShortOne)
{
    LaunchSignedIn(server.NewPlayer());
    OpenSearch();
    Shot("join-league");
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].Page, 1);
    EXPECT_FALSE(Asked()[0].IsLegend);
    // Without a search the text is absent, which differs from the empty text that an empty search
    // sends.
    EXPECT_FALSE(Asked()[0].Text.has_value());
    EXPECT_EQ(Found().Count(), 50);
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_JOIN_LEAGUE_TITLE")));

    ScrollToEnd();
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].Page, 2);
    EXPECT_EQ(Found().Count(), 54) << "the seeded leagues that are not for legends";
    // Page 2 brought 4 rows, fewer than 50, so it was the last: 50 + 4 = 54. Leaving the end and
    // coming back must not ask for page 3.
    ScrollToEnd();
    Found().SetNormalizedPosition(0.5);
    ScrollToEnd();
    EXPECT_EQ(Asked().size(), 2u);
}

TEST_F(JoinLeague, AFailedPageIsAskedForAgainAndASearchDropsTheAnswerOnItsWay)
{
    LaunchSignedIn(server.NewPlayer());
    OpenSearch();
    // Set after page 1 has arrived, so the failure falls on page 2.
    server.Fail(Opcodes::GetAllLeagueList, int(LeagueErrorCodes::ServerError), devserver::Times::Once);
    ScrollToEnd();
    Found().SetNormalizedPosition(0.5);
    ScrollToEnd();
    ASSERT_EQ(Asked().size(), 3u);
    EXPECT_EQ(Asked()[1].Page, 2);
    EXPECT_EQ(Asked()[2].Page, 2) << "the failed page is asked for again";
    EXPECT_EQ(Found().Count(), 54);

    SearchFor("");
    Settle();
    // Three requests came before: page 1, the failed page 2 and its repeat. The search is the
    // fourth, at index 3, and replaces the 54 rows with a first page of 50.
    ASSERT_EQ(Asked().size(), 4u);
    EXPECT_EQ(Asked()[3].Text, QString("")) << "an empty search is the empty text";
    EXPECT_EQ(Found().Count(), 50);

    // The search is typed first and sent while page 2 is on its way.
    server.SetDelay(Opcodes::GetAllLeagueList, 1s);
    TapField("iFLeagueNameFilter");
    Type(QString::fromUtf8("KADIKÖY"));
    // Set directly instead of through ScrollToEnd, whose Settle would let page 2 arrive before the
    // search is sent.
    Found().SetNormalizedPosition(1);
    Frames(3);
    ASSERT_EQ(Asked().size(), 5u) << "page 2 is on its way";
    PressKey(Qt::Key_Return);
    Frames(3);
    // Makes sure that the two requests really overlap; otherwise the rest would pass without
    // testing the dropped answer.
    ASSERT_FALSE(ServerManager::Instance()->PendingOpcodes().empty()) << "page 2 is still on its way";
    Settle();
    ASSERT_EQ(Asked().size(), 6u);
    EXPECT_EQ(Asked()[5].Page, 1);
    EXPECT_EQ(Asked()[5].Text, QString::fromUtf8("kadıköy")) << "Turkish casing";
    // Had the late page 2 been appended, its 4 rows would make this 11.
    ASSERT_EQ(Found().Count(), 7);
    for (int index = 0; index < Found().Count(); ++index)
        EXPECT_TRUE(Found().CellAt<ViewJoinLeague>(index)->Data().LeagueName->startsWith(QString::fromUtf8("Kadıköy")));
}

TEST_F(JoinLeague, ASearchOnItsWayIsNotShownAsFindingNothing)
{
    LaunchSignedIn(server.NewPlayer());
    OpenSearch();
    server.SetDelay(Opcodes::GetAllLeagueList, 2s);
    SearchFor(QString::fromUtf8("Kadıköy"));
    // Halfway through the 2 s delay. The further 2 s below bring the clock to 3 s, past the
    // answer.
    Advance(1s);
    EXPECT_TRUE(Found().Loading());
    EXPECT_FALSE(Shows(Tr("TXT_PANEL_JOIN_LEAGUE_EMPTY")));
    Advance(2s);
    Settle();
    EXPECT_FALSE(Found().Loading());
    EXPECT_EQ(Found().Count(), 7);

    server.Fail(Opcodes::GetAllLeagueList, int(LeagueErrorCodes::ServerError), devserver::Times::Once);
    SearchFor(QString::fromUtf8("Beşiktaş"));
    // The 2 s delay is still set, so the clock is moved beyond it before the refusal is checked.
    Advance(3s);
    Settle();
    EXPECT_FALSE(Found().Loading()) << "a refused search ends its wait";
}

TEST_F(JoinLeague, BackFromTheSearchLandsOnTheLeagues)
{
    LaunchSignedIn(server.NewPlayer());
    // The second round starts from where the first one landed, so anything the first closing left
    // behind in the navigation would show here.
    for (int round = 0; round < 2; ++round) {
        OpenSearch();
        TapField("btnBack");
        WaitUntilGone<PanelJoinLeague>();
        Settle();
        EXPECT_EQ(StandalonePanelService::CurrentPanelType(), PanelTypes::Leagues) << "round " << round;
        EXPECT_TRUE(Find<PanelLeagues>());
    }
}

TEST_F(JoinLeague, AWrongPasswordKeepsThePromptOpenAndTheRightOneJoins)
{
    LaunchSignedIn(server.NewPlayer());
    OpenSearch();
    // The full name leaves a single row, so the tap on the join label below can hit just one
    // button.
    SearchFor(QString::fromUtf8("Kadıköy Dostlar"));
    Settle();
    ASSERT_EQ(Found().Count(), 1);
    ASSERT_TRUE(Found().CellAt<ViewJoinLeague>(0)->Data().HasPassword);
    server.ClearRequests();

    Tap(Tr("TXT_PANEL_JOIN_LEAGUE_JOIN"));
    WaitFor<InnerPanelPasswordJoinLeague>();
    TapField("ifPassword");
    Type("yanlis");
    Shot("join-league-password");
    TapField("btnJoin");
    Settle();
    WaitFor<DialogOkay>();
    Shot("join-league-wrong");
    EXPECT_TRUE(Shows(Tr("PasswordsNotMatch")));
    TapField("btnOk");
    Settle();
    // A refusal must neither close the prompt nor reload the joined leagues.
    EXPECT_TRUE(Find<InnerPanelPasswordJoinLeague>());
    EXPECT_TRUE(server.Requests<Opcodes::GetJoinedLeagueList>().empty());

    Find<InnerPanelPasswordJoinLeague>()->ClearText();
    TapField("ifPassword");
    Type(devserver::LeagueStore::SeededPassword);
    TapField("btnJoin");
    Settle();
    EXPECT_FALSE(Find<InnerPanelPasswordJoinLeague>());
    // The wrong password was sent too, so it is the server that decides. Both attempts count,
    // since nothing was cleared between them.
    ASSERT_EQ(server.Requests<Opcodes::JoinLeague>().size(), 2u);
    EXPECT_EQ(server.Requests<Opcodes::JoinLeague>().back().LeaguePassword, QString("kestrova"));
    EXPECT_EQ(server.Requests<Opcodes::GetJoinedLeagueList>().size(), 1u);
    EXPECT_TRUE(Found().CellAt<ViewJoinLeague>(0)->Data().IsUserInLeague);
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_JOIN_LEAGUE_JOINED")));
    Shot("join-league-joined");
}

TEST_F(JoinLeague, AnOpenLeagueIsJoinedWithoutAPromptAndTheLegendVariantAsksForLegendLeagues)
{
    LaunchSignedIn(server.NewPlayer());
    OpenSearch();
    SearchFor(QString::fromUtf8("Tepebaşı Dostlar"));
    Settle();
    ASSERT_EQ(Found().Count(), 1);
    // Read before joining, because the same row is updated in place and the old figures would be
    // lost.
    const int members = TextOf("txtNumberOfTeamsInLeague").toInt();
    const int average = TextOf("txtAveragePoint").toInt();
    Tap(Tr("TXT_PANEL_JOIN_LEAGUE_JOIN"));
    Settle();
    EXPECT_FALSE(Find<InnerPanelPasswordJoinLeague>());
    // The row counts its new member, in the average too: a new player's points bring it down.
    EXPECT_GT(members, 0);
    EXPECT_EQ(TextOf("txtNumberOfTeamsInLeague").toInt(), members + 1);
    // With an average of 0 the strict comparison below could not hold, so the test stops here.
    ASSERT_GT(average, 0);
    EXPECT_LT(TextOf("txtAveragePoint").toInt(), average);
    // The lower bound is the average if the newcomer had no points at all. With 9 members
    // averaging 50 it is 450 / 10 = 45, so 45 to 49 would pass.
    EXPECT_GE(TextOf("txtAveragePoint").toInt(), average * members / (members + 1));
    ASSERT_FALSE(server.Requests<Opcodes::JoinLeague>().empty());
    // A null QString equals an empty one, so this accepts either form of no password.
    EXPECT_EQ(server.Requests<Opcodes::JoinLeague>().back().LeaguePassword, QString());

    server.ClearRequests();
    Await(PanelService::OpenPanel(PanelTypes::LegendJoinLeague));
    Settle();
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_LEGEND_JOIN_LEAGUE_TITLE")));
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_TRUE(Asked()[0].IsLegend);
    EXPECT_EQ(Found().Count(), 3);
}

} // namespace
} // namespace kestrova
