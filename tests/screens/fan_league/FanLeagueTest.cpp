/*
 * Drives the fan league screen by taps and checks what it shows against the requests that reached
 * the test server. Which panel opens depends on the player's tribune: a new player lands in the
 * club chooser, one prepared by FanOf lands in the ranking, and a tapped row leads on to the list
 * of fans. FanOf writes to the server's account, so the tests call it while signing in, before
 * Open. The request log is shared by a whole test, so counts include the requests made by opening
 * the screen unless the log is cleared first.
 */
#include "core/Culture.h"
#include "devserver/World.h"
#include "devserver/rules/Tribunes.h"
#include "devserver/season/Club.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "screens/fan_league/PanelFanLeague.h"
#include "screens/fan_league/chooser/DialogHowToAndRulesFanLeague.h"
#include "screens/fan_league/chooser/InnerPanelFanLeagueSelectedTeam.h"
#include "screens/fan_league/chooser/ViewEventsFanLeagueSelectedTeam.h"
#include "screens/fan_league/fans/InnerPanelFanLeagueTribune.h"
#include "screens/fan_league/ranking/InnerPanelFanLeagueSelectedTeamOrderPoint.h"
#include "screens/fan_league/ranking/ViewEventsFanLeagueSelectedTeamOrderPoint.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserTribune.h"

namespace kestrova {
namespace {

class FanLeagueTest : public Journey
{
public:
    PanelFanLeague& Screen() const { return *Find<PanelFanLeague>(); }

    // Settles on both sides of the extra second, so that whatever the first settle sets going has
    // time to run and is finished before a test looks at the screen.
    void Open()
    {
        Await(PanelService::OpenPanel(PanelTypes::FanLeague));
        WaitFor<PanelFanLeague>();
        Settle();
        Advance(1s);
        Settle();
    }

    /// A player in the tribune of that club. The first club's crowd is 120 strong.
    devserver::Player FanOf(int club)
    {
        const devserver::Player player = server.NewPlayer();
        // The account holds the club's index. The tests turn the same index into an id with
        // devserver::TribuneId.
        server.State().accounts.WithId(player.id)->tribune = club;
        return player;
    }

    // Finds the card by the name the player sees. Empty entries in the view list are skipped, and
    // an unknown name throws, so a test stops here rather than tapping nothing.
    ViewEventsFanLeagueSelectedTeam& CardOf(const QString& club)
    {
        for (const auto& card : Find<InnerPanelFanLeagueSelectedTeam>()->Views())
            if (card && Text(card->Data().Name) == club)
                return *card;
        throw Error("No card for {0}", club);
    }

    // Waits for the dialog, so it can be called right after the tap that raises it. All visible
    // texts come back as one string, which is why callers use contains.
    QString DialogText() { return VisibleTexts(WaitFor<DialogOkay>()).join(" | "); }

    void CloseDialog()
    {
        TapField("btnOk");
        Settle();
    }

    // Position 1 is the end of the list. The second that follows gives a page asked for by the
    // scroll time to arrive.
    void ScrollToEnd(InnerPanelFanLeagueTribune& fans)
    {
        fans.findChild<RecyclingList*>()->SetNormalizedPosition(1);
        Settle();
        Advance(1s);
        Settle();
    }

    // Gives the page numbers in the order of the log, repeats included, so a page asked for twice
    // appears twice.
    std::vector<int> PagesAsked() const
    {
        std::vector<int> pages;
        for (const DataTribuneFansRequest& request : server.Requests<Opcodes::FanLeagueTribuneGetFansOfTribune>())
            pages.push_back(request.Page);
        return pages;
    }
};

TEST_F(FanLeagueTest, ANewcomerChoosesAClubJoinsItsTribuneAndCannotJoinItTwice)
{
    LaunchSignedIn(server.NewPlayer());
    Open();
    ASSERT_EQ(Screen().State(), PanelFanLeagueState::SelectedTeam) << "the empty tribune id leads to the chooser";
    EXPECT_TRUE(Screen().TitleHeader()->isVisible());
    EXPECT_FALSE(Screen().WeekHeader()->isVisible());
    Shot("fan-league-chooser");

    // Without a tribune the ranking tab leaves the chooser where it is.
    const auto* chooser = Find<InnerPanelFanLeagueSelectedTeam>();
    TapField("btnPointStatus");
    Settle();
    // The same pointer means the chooser was left standing, not closed and built again.
    EXPECT_EQ(Find<InnerPanelFanLeagueSelectedTeam>(), chooser);
    EXPECT_FALSE(Screen().RankingTab());

    const auto& clubs = InnerPanelFanLeagueSelectedTeam::Datas();
    // Has to stop the test when it fails, as clubs[1] is read further down.
    ASSERT_GE(clubs.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(clubs, Culture::Less,
                                       [](const DataTeamOfSuperLeague& club) { return Text(club.Name); }));
    EXPECT_FALSE(Field("btnAccept")->property("interactable").toBool()) << "nothing is chosen yet";

    const QString club = Text(clubs[1].Name);
    // The first tap chooses, the second takes it back and the third chooses again, so the club is
    // chosen when btnAccept is tapped.
    Tap(&CardOf(club));
    Tap(&CardOf(club));
    EXPECT_EQ(ViewEventsFanLeagueSelectedTeam::SelectedView(), nullptr) << "a second tap takes the choice back";
    Tap(&CardOf(club));
    TapField("btnAccept");
    ASSERT_EQ(server.Requests<Opcodes::FanLeagueTribuneJoin>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::FanLeagueTribuneJoin>()[0].TeamId, clubs[1].Id);
    EXPECT_TRUE(DialogText().contains(Tr("TXT_DIALOG_TRIBUNE_SELECTED_SUCCESSFUL_DESCRIPTION")));
    Shot("fan-league-joined");
    CloseDialog();
    EXPECT_FALSE(UserTribune::Instance()->TribuneId()->IsEmpty());
    EXPECT_EQ(Screen().State(), PanelFanLeagueState::SelectedTeamOrderPoint);
    const auto* ranking = Find<InnerPanelFanLeagueSelectedTeamOrderPoint>();
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->Views().size(), std::size_t(devserver::ClubCount));
    EXPECT_TRUE(Field("btnChangeTribune")->isVisible());
    // Joining for the first time uses up none of the allowed changes.
    EXPECT_EQ(UserTribune::Instance()->RemainingTribuneChangeRight(), devserver::TribuneChangesAllowed);

    // The change dialog leads back to the chooser; the same club again is refused.
    TapField("btnChangeTribune");
    WaitFor<DialogHowToAndRulesFanLeague>();
    EXPECT_TRUE(Shows(QString::number(devserver::TribuneChangesAllowed), Find<DialogHowToAndRulesFanLeague>()));
    Shot("fan-league-change");
    // The same field name serves twice: the first tap opened the dialog, this one goes on from it
    // to the chooser.
    TapField("btnChangeTribune");
    Settle();
    ASSERT_EQ(Screen().State(), PanelFanLeagueState::SelectedTeam);
    Advance(1s);
    Settle();
    Tap(&CardOf(club));
    TapField("btnAccept");
    EXPECT_TRUE(DialogText().contains(Tr("TXT_DIALOG_DESCRIPTION_SAME_TRIBUNE")));
    CloseDialog();
    EXPECT_EQ(Screen().State(), PanelFanLeagueState::SelectedTeam);
}

TEST_F(FanLeagueTest, TheRankingFollowsTheWeekBarAndAnErrorLeavesItAsItWas)
{
    LaunchSignedIn(FanOf(0));
    Open();
    ASSERT_EQ(Screen().State(), PanelFanLeagueState::SelectedTeamOrderPoint);
    EXPECT_TRUE(Screen().WeekHeader()->isVisible());
    const auto asked = server.Requests<Opcodes::FanLeagueTribuneGetTribunes>();
    ASSERT_EQ(asked.size(), 2u) << "the open's, then the whole season's once the week bar is there";
    // No value and the empty id are different requests: the first comes from opening the screen,
    // the second asks for the whole season.
    EXPECT_FALSE(asked[0].has_value());
    EXPECT_EQ(asked[1], Guid());
    Shot("fan-league-ranking");

    const ReceiveDataWeek week = EnvironmentVariable::Instance()->Weeks().front();
    Screen().WeekHeader()->Dropdown()->Select(week.Id->ToString());
    Settle();
    EXPECT_EQ(server.Requests<Opcodes::FanLeagueTribuneGetTribunes>().back(), week.Id);

    // const auto makes a copy, so the comparison below is with the list as it was before the
    // failed request.
    const auto before = Find<InnerPanelFanLeagueSelectedTeamOrderPoint>()->Datas();
    server.Fail(Opcodes::FanLeagueTribuneGetTribunes, 0, devserver::Times::Once);
    Screen().WeekHeader()->Dropdown()->Select(Guid().ToString());
    Settle();
    EXPECT_TRUE(DialogText().contains(Tr("StadiumServerError")));
    // One failed request must raise one dialog, not one for each listener.
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1);
    EXPECT_EQ(Find<InnerPanelFanLeagueSelectedTeamOrderPoint>()->Datas().size(), before.size());
    CloseDialog();

    // A player who has left the tribune meanwhile gets the chooser in place of the ranking, not on top of it.
    UserTribune::Instance()->SetTribuneId(Guid());
    Tap(Find<InnerPanelFanLeagueSelectedTeamOrderPoint>()->Views().front());
    Settle();
    EXPECT_EQ(Screen().State(), PanelFanLeagueState::SelectedTeam);
    EXPECT_TRUE(Find<InnerPanelFanLeagueSelectedTeam>());
    EXPECT_FALSE(Find<InnerPanelFanLeagueSelectedTeamOrderPoint>());
}

TEST_F(FanLeagueTest, ATribuneOf120FansComesInThreePagesAndOnlyTheShownListGrows)
{
    LaunchSignedIn(FanOf(1));
    Open();
    // Drops what opening the screen has asked for, so that the page lists below start with the tap
    // on the tribune.
    server.ClearRequests();
    // A tapped tribune's fans come first.
    const auto& rows = Find<InnerPanelFanLeagueSelectedTeamOrderPoint>()->Views();
    // Looked up by id, because the row's place depends on the ranking.
    const auto first =
        std::ranges::find_if(rows, [](const auto& row) { return row->Data().Id == devserver::TribuneId(0); });
    ASSERT_NE(first, rows.end());
    Tap(*first);
    Settle();
    Advance(1s);
    Settle();
    auto& fans = Require(Find<InnerPanelFanLeagueTribune>(), "the fans");
    ASSERT_EQ(PagesAsked(), std::vector{1});
    EXPECT_EQ(server.Requests<Opcodes::FanLeagueTribuneGetFansOfTribune>()[0].TeamId, devserver::TribuneId(0));
    EXPECT_EQ(server.Requests<Opcodes::FanLeagueTribuneGetFansOfTribune>()[0].WeekId, Guid());
    EXPECT_EQ(fans.Fans().size(), 50u);
    Shot("fan-league-fans");

    // A failed page is asked for again at the next scroll.
    server.Fail(Opcodes::FanLeagueTribuneGetFansOfTribune, 0, devserver::Times::Once);
    // The first scroll asks for page 2, which fails and adds no rows, so the list still stands at
    // its end. Moving to the middle makes the next ScrollToEnd a real movement, which asks for
    // page 2 again; the last one asks for page 3.
    ScrollToEnd(fans);
    fans.findChild<RecyclingList*>()->SetNormalizedPosition(0.5);
    ScrollToEnd(fans);
    ScrollToEnd(fans);
    EXPECT_EQ(PagesAsked(), (std::vector{1, 2, 2, 3}));
    // Pages of 50, 50 and 20 make up the 120. The 20 are fewer than a full page, which is how the
    // list knows that it is complete.
    EXPECT_EQ(fans.Fans().size(), 120u);
    EXPECT_TRUE(fans.Stopped());
    ScrollToEnd(fans);
    EXPECT_EQ(PagesAsked().size(), 4u) << "the short last page ends the paging";

    // A page of the tribune left behind does not join the next one's list.
    server.SetDelay(Opcodes::FanLeagueTribuneGetFansOfTribune, 800ms);
    const QString own = devserver::TribuneId(1).ToString();
    fans.OnWeekSelected(QString());
    Frames(3);
    fans.findChild<ViewDropdown*>()->Select(own);
    Advance(3s);
    Settle();
    EXPECT_EQ(server.Requests<Opcodes::FanLeagueTribuneGetFansOfTribune>().back().TeamId, devserver::TribuneId(1));
    EXPECT_EQ(fans.Fans().size(), std::size_t(devserver::CrowdOf(1) + 1)) << "its crowd and the player";
}

} // namespace
} // namespace kestrova
