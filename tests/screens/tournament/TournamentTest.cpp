/*
 * Exercises the tournament screen with its two tabs, the week's matches and the leaderboard,
 * against the fake server. Tests that need special data override or fail a request before opening
 * the screen, then compare the cards, rows and texts with what the server was asked for. The week
 * header and the tournament dropdown decide which id is requested, and the tests read the last
 * recorded request to see that choice. Match details, badges and team profiles are reached from
 * the cards and rows. Settle() after a step lets requests and layout finish before anything is
 * checked.
 */
#include "foundation/reference/EnvironmentVariable.h"
#include "net/ServerManager.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/tournament/PanelTournament.h"
#include "screens/tournament/details/InnerPanelTournamentMatchDetails.h"
#include "screens/tournament/leaderboard/ViewTournamentRanking.h"
#include "screens/tournament/matches/ViewMatch.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/info/DialogComingSoon.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "ui/widgets/gestures/PanelSlideAction.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

struct TournamentTest : Journey
{
    TournamentTest() { LaunchSignedIn(); }

    // Waits for the panel and then lets its first requests finish, so callers can read cards at
    // once. Overrides and failures meant for those first requests have to be set before this call.
    // It does not suit a passive tournament, where the panel does not appear.
    PanelTournament* OpenTournament()
    {
        PanelService::OpenPanel(PanelTypes::Tournament);
        PanelTournament* screen = WaitFor<PanelTournament>();
        Settle();
        return screen;
    }

    // The panel also holds cards that are hidden, such as the sixth slot before the joker is
    // granted, so visibility decides what counts. The list is a snapshot: call this again after
    // anything that may show or hide cards.
    QList<ViewMatch*> ShownCards(PanelTournament* screen)
    {
        QList<ViewMatch*> shown;
        for (ViewMatch* card : screen->findChild<InnerPanelTournamentMatches*>()->Matches())
            if (card->isVisible())
                shown.append(card);
        return shown;
    }

    // Looks a part up through a property of the matches panel, not by searching the item tree. The
    // name must be that of a property holding a QQuickItem; with any other the cast gives null.
    QQuickItem* Part(const char* name) const
    {
        return qobject_cast<QQuickItem*>(Find<InnerPanelTournamentMatches>()->property(name).value<QObject*>());
    }

    // Both an absent week and a week without an id become the default Guid, so the result can be
    // compared directly with the id in a request.
    static Guid WeekId(const std::optional<ReceiveDataWeek>& week) { return week ? week->Id.value_or(Guid()) : Guid(); }

    // Builds a match with the given user at home and a freshly generated rival away. Points and
    // result are independent, so a level score can still name a winner.
    static DataTournamentMatch Scored(const Guid& home, int homePoints, int awayPoints, OptionalText result)
    {
        return {.Id = Guid::NewGuid(),
                .HomeUserId = home,
                .AwayUserId = Guid::NewGuid(),
                .HomeUserName = QString("Home side"),
                .AwayUserName = QString("Away side"),
                .HomeUserPoint = std::int16_t(homePoints),
                .AwayUserPoint = std::int16_t(awayPoints),
                .Result = std::move(result)};
    }
};

TEST_F(TournamentTest, APassiveTournamentShowsTheComingSoonNoticeInsteadOfTheScreen)
{
    server.Override<Opcodes::TournamentConfigs>(DataTournamentConfigs{.State = OneOnOneTournamentStates::Passive});
    PanelService::OpenPanel(PanelTypes::Tournament);
    WaitFor<DialogComingSoon>();
    Settle();
    Shot("tournament-coming-soon");
    EXPECT_FALSE(Find<PanelTournament>());
    // The notice comes in place of the panel, so the week's matches are not even asked for.
    EXPECT_EQ(server.Count(Opcodes::TournamentMatches), 0);
}

// The matches tab comes first and draws the current week: five slots and the offer of a sixth, which the joker fills.
TEST_F(TournamentTest, TheCurrentWeekHasFiveSlotsAndTheOfferUntilTheJokerAddsASixth)
{
    PanelTournament* screen = OpenTournament();
    Shot("tournament-matches");
    EXPECT_EQ(screen->State(), TournamentState::Match);
    // Opening asks for matches once, and for the current week without any choice in the header.
    ASSERT_EQ(server.Requests<Opcodes::TournamentMatches>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::TournamentMatches>().back(), WeekId(SessionWeek::Instance()->GetCurrentWeek()));
    QList<ViewMatch*> cards = ShownCards(screen);
    ASSERT_EQ(cards.size(), 5);
    EXPECT_EQ(cards.at(0)->State(), MatchStates::Matching);
    EXPECT_EQ(cards.at(4)->State(), MatchStates::Empty);
    EXPECT_TRUE(Shows(Tr("TXT_VIEW_ONEONONEMATCH_WAITING_TITLE")));
    EXPECT_TRUE(Part("legendMatchButton")->isVisible());
    EXPECT_FALSE(Part("informationDescriptionText")->property("text").toString().isEmpty());

    // The joker is granted on the server alone. Calling the state change with the tab that is
    // already open makes the screen take the new state in.
    server.GrantJoker(server.DemoPlayer().id, JokerRewardTypes::ExtraTournamentMatch);
    screen->TournamentStateChanged(TournamentState::Match);
    Settle();
    // Gathered afresh, because the earlier list was made while the sixth card was still hidden.
    cards = ShownCards(screen);
    EXPECT_EQ(cards.size(), 6);
    EXPECT_FALSE(Part("legendMatchButton")->isVisible());
}

// The server writes the winning side in either case; both count, on the cards and in the week's sum.
TEST_F(TournamentTest, AWeekWithAllResultsCountsTheWinsAndAsksForTheBadges)
{
    const Guid self = UserIdentity::Instance()->UserId();
    // The named side decides, not the points: 57-57 with "Home" is a win and 55-55 with "AWAY" a
    // loss. With 60-50 and 66-10 that makes three wins out of five, the sum checked at the end.
    DataTournamentDetails week{.Matches = std::vector{Scored(self, 60, 50, "home"), Scored(self, 57, 57, "Home"),
                                                      Scored(self, 40, 70, "away"), Scored(self, 55, 55, "AWAY"),
                                                      Scored(self, 66, 10, "home")}};
    server.Override<Opcodes::TournamentMatches>(week);
    PanelTournament* screen = OpenTournament();
    const QList<ViewMatch*> cards = ShownCards(screen);
    ASSERT_EQ(cards.size(), 5);
    // The card keeps the text as the server wrote it; case is ignored when it is compared, not
    // changed in the data.
    EXPECT_EQ(cards.at(1)->Match()->Result, "Home");
    const auto badges = server.Requests<Opcodes::GetBadgesOfUser>();
    ASSERT_FALSE(badges.empty());
    // The request carries the user, the week and whether the whole season is meant. Here it has to
    // be the own user, the current week and not the season.
    const auto& [user, weekId, wholeSeason] = badges.back();
    EXPECT_EQ(user, self);
    EXPECT_EQ(weekId, WeekId(SessionWeek::Instance()->GetCurrentWeek()));
    EXPECT_FALSE(wholeSeason);
    EXPECT_EQ(TextOf("txtNumberOfSuccessfullMatches"), "3");
    EXPECT_EQ(TextOf("txtTotalMatch"), "5");
}

// Folded by a tap of its chevron, the badge leaves its handle in sight beneath the week's sum, and a tap there brings
// it back.
TEST_F(TournamentTest, TheBadgeFoldsToAHandleThatBringsItBack)
{
    const Guid self = UserIdentity::Instance()->UserId();
    // Five matches with results make the week complete, which is what brings up the badge panel;
    // the badge itself comes from the second override.
    server.Override<Opcodes::TournamentMatches>(DataTournamentDetails{
        .Matches = std::vector{Scored(self, 60, 50, "home"), Scored(self, 57, 50, "home"), Scored(self, 66, 10, "home"),
                               Scored(self, 40, 70, "away"), Scored(self, 50, 55, "away")}});
    server.Override<Opcodes::GetBadgesOfUser>(
        ReceiveDataBadge{.Badges = std::vector{DataBadge{.Id = 10, .OwnedCount = 1}}});
    OpenTournament();
    auto* drawer = Find<PanelSlideAction>();
    QQuickItem* arrow = Field("arrowImg");
    // The text sits two levels inside the box that holds the week's sum, and it is the box whose
    // area the handle must stay clear of.
    const QQuickItem* summary = Field("txtNumberOfSuccessfullMatches")->parentItem()->parentItem();
    const QQuickItem* panel = Part("badgeInfoPanel");
    // Positions are compared in scene coordinates, as the three items have different parents. The
    // centre of the arrow must lie inside the badge panel and outside the sum; otherwise a folded
    // badge could not be tapped back up.
    const auto inSight = [&] {
        const QPointF handle = arrow->mapToScene(arrow->boundingRect().center());
        return panel->mapRectToScene(panel->boundingRect()).contains(handle) &&
               !summary->mapRectToScene(summary->boundingRect()).contains(handle);
    };
    Expect([&] { return drawer->IsUp(); }, "the badge");
    Shot("tournament-badge-open");
    // The badge starts open, so the taps fold it, open it and fold it again. The last round shows
    // that a badge brought back can be folded like the first time.
    for (const bool up : {false, true, false}) {
        Tap(arrow);
        Expect([&] { return drawer->IsUp() == up; }, up ? "the badge" : "the fold");
        // Gives the slide time to come to rest before the arrow's position is measured.
        Advance(1s);
        EXPECT_TRUE(inSight()) << up;
        if (!up)
            Shot("tournament-badge-folded");
    }
}

TEST_F(TournamentTest, CardsColourEachSideByItsPointsAndTheResult)
{
    // The points of the side being coloured, those of the other side, and whether the result names
    // this side as the winner.
    struct Case
    {
        std::optional<std::int16_t> score, other;
        bool named;
        QColor expected;
    };
    // Unequal points decide by themselves: 60 to 50 wins and 40 to 50 loses although neither is
    // named. At 57 to 57 the name decides, and without it the colour is neutral. A side without
    // points is neutral too, whatever the other has.
    const Case cases[] = {{60, 50, false, ViewMatch::WinColor},
                          {57, 57, true, ViewMatch::WinColor},
                          {57, 57, false, ViewMatch::NeitherColor},
                          {40, 50, false, ViewMatch::LoseColor},
                          {std::nullopt, 50, false, ViewMatch::NeitherColor}};
    for (const Case& each : cases)
        EXPECT_EQ(ViewMatch::DetermineColor(each.score, each.other, each.named), each.expected);
    for (const QString& home : {"home", "Home", "HOME"})
        EXPECT_TRUE(ViewMatch::Names(home, "home")) << home.toStdString();
    // A match without a result names neither side.
    EXPECT_FALSE(ViewMatch::Names(std::nullopt, "home"));
    EXPECT_FALSE(ViewMatch::Names(QString("away"), "home"));
}

TEST_F(TournamentTest, ThePastWeekOffersNoExtraMatchAndItsDeletedRivalCannotBeOpened)
{
    PanelTournament* screen = OpenTournament();
    const auto& weeks = EnvironmentVariable::Instance()->Weeks();
    // Looked up by its number, as the place of a week in the list is not fixed. The demo data for
    // week 17 is what the checks on the fifth rival rely on.
    const auto past = std::ranges::find_if(weeks, [](const ReceiveDataWeek& week) { return week.No == 17; });
    ASSERT_NE(past, weeks.end());
    // Choosing a week in the header makes the screen load that week's matches, so the last request
    // must now carry its id.
    screen->WeekHeader()->SetSelectedWeek(*past);
    Settle();
    EXPECT_EQ(server.Requests<Opcodes::TournamentMatches>().back(), past->Id.value_or(Guid()));
    EXPECT_FALSE(Part("legendMatchButton")->isVisible());
    EXPECT_FALSE(Part("informationDescriptionText")->isVisible());
    const QList<ViewMatch*> cards = ShownCards(screen);
    ASSERT_EQ(cards.size(), 5);
    EXPECT_TRUE(std::ranges::all_of(cards, [](ViewMatch* card) { return card->State() == MatchStates::Result; }));
    // A scored week, level match included, has every result in, so its sum shows.
    EXPECT_TRUE(Part("badgeInfoPanel")->isVisible());
    ASSERT_FALSE(server.Requests<Opcodes::GetBadgesOfUser>().empty());
    EXPECT_EQ(std::get<1>(server.Requests<Opcodes::GetBadgesOfUser>().back()), past->Id);
    // Week 17 leaves its fifth rival deleted.
    EXPECT_TRUE(cards.at(4)->Match()->isAwayDeleted);
    EXPECT_FALSE(cards.at(4)->CanOpen());
    EXPECT_TRUE(Shows(Tr("TXT_ONEONONE_DELETED_ACCOUNT")));
    // The deleted rival's card is tapped as well, to show that the tap itself does nothing and not
    // just that CanOpen() says no.
    Tap(cards.at(4));
    Settle();
    EXPECT_FALSE(Find<InnerPanelTournamentMatchDetails>());

    Tap(cards.at(0));
    auto* details = WaitFor<InnerPanelTournamentMatchDetails>();
    Settle();
    Shot("tournament-match-details");
    ASSERT_EQ(server.Requests<Opcodes::TournamentMatchDetail>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::TournamentMatchDetail>().back(), cards.at(0)->Match()->Id);
    ASSERT_TRUE(details->Details());
    // Squads may have been fetched before this point, so the checks below count from here.
    const int before = server.Count(Opcodes::GetSquad);
    TapField("btnGetSquads");
    Settle();
    // An away squad that cannot be fetched leaves the home squad on the pitch, and the side can be asked for again.
    const auto homeCards = details->findChild<PanelFormation*>()->CurrentSquadViews();
    ASSERT_FALSE(homeCards.isEmpty());
    // Fails a single request. The first tap on the away side meets the failure and the second gets
    // the squad.
    server.Fail(Opcodes::GetSquad, 1, devserver::Times::Once);
    TapField("btnGetAwaySquad");
    Settle();
    // The views are the same as before the failed request, so the pitch has not been cleared while
    // waiting for an answer that did not come.
    EXPECT_EQ(details->findChild<PanelFormation*>()->CurrentSquadViews(), homeCards);
    TapField("btnGetAwaySquad");
    Settle();
    TapField("btnGetHomeSquad");
    Settle();
    Shot("tournament-match-squads");
    // Home, the failed away, away and home again: each side is fetched once it has come.
    EXPECT_EQ(server.Count(Opcodes::GetSquad) - before, 3);
    // The last request is still the one for the away user: going back to the home side took the
    // squad fetched earlier.
    EXPECT_EQ(std::get<0>(server.Requests<Opcodes::GetSquad>().back()),
              cards.at(0)->Match()->AwayUserId.value_or(Guid()));
    EXPECT_FALSE(details->findChild<PanelFormation*>()->CurrentSquadViews().isEmpty());
}

TEST_F(TournamentTest, AMatchOfAWeekNotYetScoredWarnsInsteadOfShowingDetails)
{
    PanelTournament* screen = OpenTournament();
    // Set before SetData, which sends the request for the details. The details panel is created
    // directly on the screen, so the match needs no card to be tapped.
    server.Fail(Opcodes::TournamentMatchDetail, int(TournamentErrorCodes::WeekIsNotCalculated));
    auto* details = Factory::GetObject<InnerPanelTournamentMatchDetails>(screen);
    details->SetData(Scored(UserIdentity::Instance()->UserId(), 50, 40, "home"));
    auto* warning = WaitFor<DialogOkay>();
    EXPECT_EQ(warning->Type(), DialogOkayType::Warning);
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_WARNING_ONEONONEMATCH")));
    // The refusal leaves the panel without details, and the player sees a warning, not an error.
    EXPECT_FALSE(details->Details());
}

// The leaderboard of the first tournament: rows in the server's order, banners after the third and the seventh, and
// the own row that comes unasked. A tapped row opens that team once.
TEST_F(TournamentTest, TheLeaderboardShowsRowsBannersAndTheOwnRow)
{
    PanelTournament* screen = OpenTournament();
    Tap(Tr("TXT_PANEL_TOURNAMENT_TAB_LEADERBOARD"));
    Settle();
    Shot("tournament-leaderboard");
    EXPECT_EQ(screen->State(), TournamentState::Leaderboard);
    ASSERT_EQ(server.Requests<Opcodes::GetTournamentLeaderboard>().size(), 1u);
    const DataTournament& first = EnvironmentVariable::Instance()->TournamentList().front();
    EXPECT_EQ(server.Requests<Opcodes::GetTournamentLeaderboard>().back(), first.Id);
    auto* board = screen->findChild<InnerPanelTournamentLeaderboard*>();
    const QList<ViewTournamentRanking*> rows = board->Rows();
    ASSERT_EQ(rows.size(), 20);
    const QList<ViewBannerSource*> banners = board->Banners();
    // The second banner depends on the tournament's own setting; the first is there in either
    // case.
    ASSERT_EQ(banners.size(), first.HasBannerOnLeaderboardSecond ? 2 : 1);
    // Rows and banners are children of one item, whose child order is the order on screen. A
    // banner right before row index 3 stands between the third and the fourth row.
    const QList<QQuickItem*> order = board->findChild<ViewTournamentRanking*>()->parentItem()->childItems();
    EXPECT_EQ(order.indexOf(banners.at(0)), order.indexOf(rows.at(3)) - 1);
    EXPECT_NE(TextOf("userNameText"), "");
    // The own row must carry a real count: "x0" is what a row without badges shows.
    EXPECT_NE(TextOf("userBadgeCount"), "x0");
    EXPECT_TRUE(TextOf("userPoint").endsWith('P')) << "the own row writes its points as the others do";

    // The same tournament again loads nothing.
    board->OpenLeaderboard(first);
    Settle();
    EXPECT_EQ(server.Count(Opcodes::GetTournamentLeaderboard), 1);

    Tap(rows.at(0));
    Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::TeamDetails; }, "the team");
    Settle();
    // The field's team shows its whole profile, with nothing refused.
    EXPECT_FALSE(Find<DialogOkay>());
    LeaveScreen(PanelTypes::TeamDetails);
    // Counted after leaving the team's screen, so a second request sent while opening or closing
    // it would show up here.
    EXPECT_EQ(server.Count(Opcodes::GetUserTeamDetails), 1);
}

// The tournament chosen in the dropdown is the one that the leaderboard tab shows again after the matches tab.
TEST_F(TournamentTest, TheChosenTournamentStaysChosenAcrossTabs)
{
    PanelTournament* screen = OpenTournament();
    Tap(Tr("TXT_PANEL_TOURNAMENT_TAB_LEADERBOARD"));
    Settle();
    const std::vector<DataTournament>& tournaments = EnvironmentVariable::Instance()->TournamentList();
    ASSERT_GE(tournaments.size(), 2u);
    const DataTournament& second = tournaments[1];
    // The dropdown identifies its entries by the tournament's id as text, not by name or place.
    screen->TournamentHeader()->Dropdown()->Select(second.Id.ToString());
    Settle();
    EXPECT_EQ(server.Requests<Opcodes::GetTournamentLeaderboard>().back(), second.Id);
    // Leaving the leaderboard and coming back must not fall back to the first tournament in the
    // list, which is what the tab opens with at the start.
    Tap(Tr("TXT_PANEL_TOURNAMENT_TAB_MATCHES"));
    Settle();
    Tap(Tr("TXT_PANEL_TOURNAMENT_TAB_LEADERBOARD"));
    Settle();
    EXPECT_EQ(screen->State(), TournamentState::Leaderboard);
    EXPECT_EQ(server.Requests<Opcodes::GetTournamentLeaderboard>().back(), second.Id);
}

// A tournament chosen while another's leaderboard is on its way shows its own rows, not the earlier answer.
TEST_F(TournamentTest, ATournamentChosenWhileAnotherIsOnItsWayShowsItsOwnRows)
{
    PanelTournament* screen = OpenTournament();
    Tap(Tr("TXT_PANEL_TOURNAMENT_TAB_LEADERBOARD"));
    Settle();
    auto* board = screen->findChild<InnerPanelTournamentLeaderboard*>();
    const std::vector<DataTournament>& tournaments = EnvironmentVariable::Instance()->TournamentList();
    ASSERT_GE(tournaments.size(), 2u);
    // The user id of the first row stands for the whole board. value(0) gives null for an empty
    // list, so a board without rows yields the default Guid.
    const auto firstRow = [board] {
        return board->Rows().value(0) ? board->Rows().value(0)->Data().UserId.value_or(Guid()) : Guid();
    };
    const Guid ofTheFirst = firstRow();
    screen->TournamentHeader()->Dropdown()->Select(tournaments[1].Id.ToString());
    Settle();
    const Guid ofTheSecond = firstRow();
    // If both boards began with the same user, the comparison at the end could not tell whose rows
    // are shown.
    ASSERT_NE(ofTheSecond, ofTheFirst);

    // The delay keeps an answer on its way while the next choice is made. It is set after both
    // boards were read, so those loads were not slowed down.
    server.SetDelay(Opcodes::GetTournamentLeaderboard, 1s);
    screen->TournamentHeader()->Dropdown()->Select(tournaments[0].Id.ToString());
    // A few frames are enough for the request to leave, but far too few for its delayed answer to
    // arrive.
    Frames(3);
    screen->TournamentHeader()->Dropdown()->Select(tournaments[1].Id.ToString());
    Frames(3);
    // Without a request still pending here there would be no overlap, and the checks below would
    // prove nothing.
    ASSERT_FALSE(ServerManager::Instance()->PendingOpcodes().empty()) << "the first's answer is on its way";
    Settle();
    EXPECT_EQ(board->Tournament()->Id, tournaments[1].Id);
    EXPECT_EQ(server.Requests<Opcodes::GetTournamentLeaderboard>().back(), tournaments[1].Id);
    // Both loads are over by now. The rows have to be those read earlier for the second
    // tournament, even though the first one's answer was also under way.
    EXPECT_EQ(firstRow(), ofTheSecond);
    // Giving up the first load for the second must not leave the board waiting.
    EXPECT_FALSE(board->Loading());
}

// Every row of the leaderboard writes its badge count as a number: one that the server leaves out is none.
TEST_F(TournamentTest, EveryLeaderboardRowWritesItsBadgeCount)
{
    PanelTournament* screen = OpenTournament();
    Tap(Tr("TXT_PANEL_TOURNAMENT_TAB_LEADERBOARD"));
    Settle();
    const QList<ViewTournamentRanking*> rows = screen->findChild<InnerPanelTournamentLeaderboard*>()->Rows();
    int withoutCount = 0;
    for (ViewTournamentRanking* row : rows) {
        const std::optional<int> count = row->Data().UserBadgeCount;
        // The negated optional adds 1 for a row whose count the server left out. Such a row must
        // read "x0", while a count of 3 would read "x3".
        withoutCount += !count;
        EXPECT_EQ(row->property("badgesCount").value<QQuickItem*>()->property("text").toString(),
                  "x" + QString::number(count.value_or(0)))
            << Text(row->Data().UserName).toStdString();
    }
    EXPECT_GT(withoutCount, 0) << "some row of the field comes without a count";
}

// By taps: the bottom bar's tournament button leads here.
TEST_F(TournamentTest, TheBottomBarOpensTheTournament)
{
    // The other tests open the panel through PanelService; this one taps the bar's label, so it
    // also covers the way from the button to the panel.
    Tap(Tr("TXT_NAVBAR_TOURNAMENT"));
    WaitFor<PanelTournament>();
}

} // namespace

} // namespace kestrova
