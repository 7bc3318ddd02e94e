/*
 * Checks that each choice in the filter bar of the player list sends a new request with the right
 * fields, and that the number of active filters keeps up. The filter outlives the list and even a
 * restart of the app, so later openings start from what was chosen before. Choose taps an option
 * and hands back the request that follows, which most checks read directly.
 */
#include "ListJourney.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "screens/footballer_list/filters/ViewFilterOption.h"
#include "screens/footballer_list/filters/ViewFootballerSelectOrdering.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::Optional;

class Filters : public ListJourney
{
public:
    int Counted() { return Find<FilterBar>()->NumberOfFilters(); }
    static const DataTeamOfSuperLeague& Club(int index) { return EnvironmentVariable::Instance()->Teams().at(index); }
    QQuickItem* Ordering(int index) { return FindAll<ViewFootballerSelectOrdering>().at(index); }
};

TEST_F(Filters, EachChangeReloadsAndTheFilterIsBackAfterReopening)
{
    OpenSquadScreen();
    OpenList(Midfielder);
    TapField("btnExpandFilters");

    EXPECT_EQ(Choose("TXT_PLAYER_SELECTION_PRICE_HIGH").filterByWeeklyPriceRange, "7.5-10");
    // The price ranges exclude each other: the low one replaces the high one and the count stays
    // at 1. Tapping it again removes the range altogether.
    EXPECT_EQ(Choose("TXT_PLAYER_SELECTION_PRICE_LOW").filterByWeeklyPriceRange, "5-7.5");
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(Choose("TXT_PLAYER_SELECTION_PRICE_LOW").filterByWeeklyPriceRange, std::nullopt);
    EXPECT_EQ(Counted(), 0);

    EXPECT_EQ(Choose("TXT_PLAYER_SELECTION_SPECIAL_AFFORDABLE").filterBySpecial, "affordable");
    EXPECT_FALSE(Choose("TXT_PLAYER_SELECTION_HIDE_INJURED").showInjured);
    const auto request = Choose(FindAll<ViewFilterTeam>().at(2));
    EXPECT_THAT(request.filterByTeamIds, Optional(ElementsAre(Club(2).Id)));
    // A changed filter starts again from the first page.
    EXPECT_EQ(request.page, 1);
    EXPECT_EQ(Row(0).Data().TeamName, Club(2).Name);
    Shot("list-filters");

    CloseList();
    Tap(Tr("TXT_BACK"));
    // The squad screen has to be gone before the app is started again.
    Expect([] { return !PanelFormation::OnSquadScreen(); }, "the end of the squad screen");
    Relaunch();
    WaitUntilSignedIn();
    EnterFromHome();
    OpenList(Defender);
    Shot("list-filtered");
    EXPECT_EQ(Asked().back().filterBySpecial, "affordable");
    // Affordable, no injured and one club make three, all of them kept through the restart.
    EXPECT_EQ(Counted(), 3);

    // The chosen club also appears in the bar under its name, and a tap there takes it out.
    EXPECT_EQ(Choose(WithText(Text(Club(2).Name), Find<FilterBar>())).filterByTeamIds, std::nullopt);
    EXPECT_EQ(Counted(), 2);

    TapField("btnExpandFilters");
    const auto reset = Choose(Field("btnFilterClear"));
    EXPECT_EQ(reset.filterBySpecial, std::nullopt);
    EXPECT_TRUE(reset.showInjured);
    EXPECT_FALSE(reset.showInfectedWithCovid);
    EXPECT_EQ(reset.sortBy, "firstName");
    EXPECT_EQ(reset.order, 0);
    EXPECT_EQ(Counted(), 0);
}

TEST_F(Filters, AnOrderingTurnsRoundAtASecondTapAndChoosesThePointsShown)
{
    OpenSquadScreen();
    // Fixed rows keep the same footballer on top whatever the order asked for, so the 120 can only
    // vanish because other points are shown.
    server.Override<Opcodes::GetPlayerList>(Page(2));
    OpenList(Midfielder);
    EXPECT_TRUE(Shows("120", &Row(0)));
    TapField("btnExpandFilters");
    TapField("btnExpandOptions");
    EXPECT_FALSE(Find<ViewFilterTeam>());

    EXPECT_EQ(Choose(Ordering(3)).sortBy, "weeklyPoints");
    EXPECT_EQ(Asked().back().order, 1);
    EXPECT_FALSE(Shows("120", &Row(0)));
    server.RestoreAll();
    // The first tap on weekly points sorts with order 1; the second turns it to 0, which the
    // button labels as ascending.
    EXPECT_EQ(Choose(Ordering(3)).order, 0);
    EXPECT_TRUE(Shows(Tr("TXT_PLAYER_SELECTION_ORDER_ASCENDING_STRING"), Field("btnExpandOptions")));
    Shot("list-orderings");

    Choose(Ordering(7));
    EXPECT_EQ(Choose(Ordering(7)).sortBy, "mostElectedCaptain");
    EXPECT_EQ(Asked().back().order, 0);

    CloseList();
    OpenList(Slots::Coach);
    Shot("list-coaches");
    const auto request = server.Requests<Opcodes::GetCoachList>().at(0);
    EXPECT_EQ(request.positionType, "TeamOfficial");
    // The ordering by captain chosen for footballers does not carry over to coaches, who have no
    // such option.
    EXPECT_EQ(request.sortBy, "firstName");
    TapField("btnExpandOptions");
    EXPECT_FALSE(Shows(Tr("TXT_PLAYER_SELECTION_ORDER_CAPTAIN")));
}

TEST_F(Filters, SavedClubsThatLeftTheLeagueAreNeitherCountedNorSent)
{
    OpenSquadScreen();
    // Written before the list opens, as if saved earlier: one id that no club has and one real
    // club. Only the real one is sent and counted.
    FootballerFilter::SendingData().filterByTeamIds = {{Guid::NewGuid(), Club(0).Id}};
    OpenList(Defender);
    EXPECT_THAT(Asked().back().filterByTeamIds, Optional(ElementsAre(Club(0).Id)));
    EXPECT_EQ(Counted(), 1);

    CloseList();
    FootballerFilter::SendingData().filterByTeamIds = std::vector{Guid::NewGuid()};
    OpenList(Defender);
    // With no known club left the field is dropped, not sent as an empty list.
    EXPECT_EQ(Asked().back().filterByTeamIds, std::nullopt);
}

} // namespace
} // namespace kestrova
