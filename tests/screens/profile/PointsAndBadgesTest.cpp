/*
 * Follows the points history and the badges from the own team details, and checks the arguments of
 * the requests beside what is drawn. A step that counts requests or reads the last one clears the
 * record first where earlier traffic could be mistaken for its own. The last test has the server
 * refuse the badges and reads the warning that follows.
 */
#include "ProfileJourney.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "screens/profile/badges/PanelBadge.h"
#include "screens/profile/points/PanelUserSelectionWeekSquad.h"
#include "screens/profile/points/PanelUserTeamPointDetails.h"
#include "screens/profile/team/InnerPanelUserTeamDetailBadges.h"
#include "screens/profile/team/InnerPanelUserTeamPointDetails.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/headers/SeasonAndWeekSelectionHeaderView.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

namespace kestrova {
namespace {

using Row = ViewUserTeamWeeklyPointDetails;

class PointsAndBadges : public ProfileJourney
{
public:
    void OpenHistory()
    {
        OpenOwnTeamDetails();
        // Taken from the points panel itself, because the badges panel on the same screen has a
        // button of the same name.
        Tap(Part(Find<InnerPanelUserTeamPointDetails>(), "btnDetails"));
        WaitFor<PanelUserTeamPointDetails>();
        Settle();
    }
};

TEST_F(PointsAndBadges, HistoryListsTheNewestWeekFirstAndOpensAWeeksSquads)
{
    LaunchSignedIn();
    OpenHistory();
    Shot("profile-history");
    QList<Row*> rows = FindAll<Row>();
    // Stops here when there are fewer rows, since the order check below reads the first two.
    ASSERT_GE(rows.size(), 3);
    // The current week is not in the list yet: with week 20 running, the first row is week 19.
    EXPECT_EQ(rows.front()->Data().Week->No, server.CurrentWeek() - 1);
    EXPECT_GT(rows.at(0)->Data().Week->No, rows.at(1)->Data().Week->No);

    // Week 16 had the second-squad joker.
    Row* week = *std::ranges::find_if(rows, [](Row* row) { return row->Data().Week->No == 16; });
    // From here on the record holds just what the tap on the row brings.
    server.ClearRequests();
    Tap(week);
    auto* squad = WaitFor<PanelUserSelectionWeekSquad>();
    Settle();
    Shot("profile-week-squad");
    ASSERT_EQ(server.Requests<Opcodes::GetSquad>().size(), 1);
    // The binding copies the request, so weekId can still be compared after the second squad has
    // been asked for. The index counts from 0: 0 is the first squad and 1 the second.
    const auto [userId, weekId, index] = server.Requests<Opcodes::GetSquad>().back();
    EXPECT_EQ(weekId, EnvironmentVariable::Instance()->GetWeek(16)->Id);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(Field("layoutSecondSquad")->isVisible());
    EXPECT_TRUE(squad->FormationPanel().CurrentSquadData().has_value());

    TapField("switchSquadBtn");
    Settle();
    // The record was not cleared in between, so two means one request from opening the week and
    // one from the switch. The week must stay the same while the index goes from 0 to 1.
    ASSERT_EQ(server.Requests<Opcodes::GetSquad>().size(), 2);
    EXPECT_EQ(std::get<1>(server.Requests<Opcodes::GetSquad>().back()), weekId);
    EXPECT_EQ(std::get<2>(server.Requests<Opcodes::GetSquad>().back()), 1);
    EXPECT_EQ(squad->ShownIndex(), 1);
}

TEST_F(PointsAndBadges, BadgeScreenFollowsItsHeadersChoice)
{
    LaunchSignedIn();
    OpenOwnTeamDetails();
    Tap(Part(Find<InnerPanelUserTeamDetailBadges>(), "btnDetails"));
    auto* screen = WaitFor<PanelBadge>();
    Settle();
    Shot("profile-badges");
    const auto& season = SessionWeek::Instance()->GeneralSeason();
    // The last value tells how to read the id before it: true goes with a season's id, as on
    // opening, and false with a single week's, as after the header's choice below.
    EXPECT_EQ(server.Requests<Opcodes::GetBadgesOfUser>().back(),
              std::tuple(UserIdentity::Instance()->UserId(), season->Id, true));
    EXPECT_EQ(FindAll<ViewBadge>().size(), screen->Data().Badges->size());

    // Without this, the request from opening the screen would satisfy the check that something was
    // asked after the choice.
    server.ClearRequests();
    const ReceiveDataWeek week = *EnvironmentVariable::Instance()->GetWeek(16);
    screen->SeasonAndWeekHeader()->Dropdown()->Select(week.Id->ToString());
    Settle();
    ASSERT_FALSE(server.Requests<Opcodes::GetBadgesOfUser>().empty());
    EXPECT_EQ(server.Requests<Opcodes::GetBadgesOfUser>().back(),
              std::tuple(UserIdentity::Instance()->UserId(), week.Id, false));
    EXPECT_EQ(screen->Data().WeekId, week.Id);

    Tap(FindAll<ViewBadge>().front());
    auto* info = WaitFor<DialogPanelBadgeInfo>();
    Settle();
    Shot("profile-badge-info");
    // The expected words are worked out from the same first badge that was tapped.
    EXPECT_TRUE(Shows(PanelBadge::Description(FindAll<ViewBadge>().front()->Data().BadgeId)));
    // Its OK button closes it.
    Tap(info->BtnOk());
    WaitUntilGone<DialogPanelBadgeInfo>();
}

// The team detail's badges refused: the warning says so in words, not with the refusal's bare number.
TEST_F(PointsAndBadges, RefusedBadgesAreToldInWords)
{
    LaunchSignedIn();
    // Set before the team details open, because they ask for the badges while opening. It holds
    // for one answer, and its code 3 is the number that must not appear as a text in the dialog.
    server.Fail(Opcodes::GetBadgesOfUser, 3, devserver::Times::Once);
    OpenOwnTeamDetails();
    auto* dialog = WaitFor<DialogOkay>();
    Settle();
    EXPECT_EQ(dialog->Title(), Tr("TXT_DIALOG_WARNING_TITLE"));
    EXPECT_TRUE(Shows(Tr("TXT_KIT_REFUSED"), dialog));
    EXPECT_FALSE(VisibleTexts(dialog).contains("3"));
}

} // namespace
} // namespace kestrova
