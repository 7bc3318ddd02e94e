/*
 * Checks the team details as they differ between the own team and another player's: which requests
 * go out, which parts are visible and which week is chosen. Opening either one clears the record
 * first, so the set of asked opcodes describes that opening alone. The last test needs no server
 * and checks the win rate's text by itself.
 */
#include "ProfileJourney.h"
#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "screens/profile/header/NavbarTopUserTeamDetail.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "screens/profile/team/InnerPanelUserTeamPointDetails.h"
#include "screens/profile/team/InnerPanelUserTeamSummaryDetailUniform.h"
#include "screens/profile/team/InnerPanelUserTeamTournamentDetails.h"
#include "screens/profile/team/ViewUserTeamSummaryWeeklyPointSelection.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserProfile.h"

namespace kestrova {
namespace {

using Cell = ViewUserTeamSummaryWeeklyPointSelection;

// Adds nothing to the journey; it gives these tests a suite name of their own.
class TeamDetails : public ProfileJourney
{};

TEST_F(TeamDetails, OwnTeamAsksForItsCardsAndShowsTheTabs)
{
    LaunchSignedIn();
    OpenOwnTeamDetails();
    Shot("profile-team-own");
    // A set tells what was asked but not how often, so repeats are checked through the server's
    // counts further down.
    const std::set<Opcodes> asked = Asked();
    for (const Opcodes opcode :
         {Opcodes::GetUserEmblemByUserId, Opcodes::GetUserStadiumLogoByUserId, Opcodes::GetBadgesOfUser,
          Opcodes::GetWeeklyBudgetDetails, Opcodes::GetUserTeamSummaryWeeklyPointDetails, Opcodes::GetStadiums})
        EXPECT_TRUE(asked.contains(opcode)) << qPrintable(EnumName(opcode));
    EXPECT_FALSE(asked.contains(Opcodes::GetTournamentMatchesDetailsOfUser));
    // The header and the cards ask for the crest at once, and the stadium card twice: each goes once, and its answer
    // draws every part that asked.
    EXPECT_EQ(server.Count(Opcodes::GetUserEmblemByUserId), 1);
    EXPECT_EQ(server.Count(Opcodes::GetUserStadiumLogoByUserId), 1);
    // No repeated ask was turned away as too early either: those who share a request wait for its
    // answer.
    EXPECT_EQ(Logged("is not allowed to send yet"), 0);
    for (const ProfileEmblem* emblem : FindAll<ProfileEmblem>())
        EXPECT_TRUE(emblem->Drawn());
    // The loop above would pass with no emblem at all, so the number is checked as well.
    EXPECT_EQ(FindAll<ProfileEmblem>().size(), 2U);
    EXPECT_EQ(Profile()->State(), ProfileState::TeamDetail);
    EXPECT_TRUE(Field("navbarBtnsParent")->isVisible());
    EXPECT_TRUE(Field("objAccountNumber")->isVisible());
    EXPECT_EQ(TextOf("txtTeamName"), UserProfile::Instance()->AccountDetails().Username());
    EXPECT_FALSE(Find<InnerPanelUserTeamTournamentDetails>());

    // The week before the current one is chosen, and its figures are shown.
    ASSERT_TRUE(Cell::SelectedView());
    EXPECT_EQ(Cell::SelectedView()->SummaryData().Week->No, server.CurrentWeek() - 1);
    // A reference to the chosen week's data, used up before the tap below moves the choice to
    // another cell.
    const auto& week = Cell::SelectedView()->SummaryData();
    QObject* summary = Find<InnerPanelUserTeamPointDetails>();
    // The total includes the badge points, which are also shown alone: 50 points and 7 for badges
    // give 57 here and 7 there.
    EXPECT_EQ(TextOfPart(summary, "txtTotalPoint"),
              QString::number(week.weeklyTotalPoint + week.weeklyTotalBadgePoint));
    EXPECT_EQ(TextOf("txtTotalBadgePoint"), QString::number(week.weeklyTotalBadgePoint));
    // The fifth cell, so at least five weeks have to be listed. Its figures must replace those of
    // the week chosen at the start.
    Tap(FindAll<Cell>().at(4));
    EXPECT_EQ(Cell::SelectedView(), FindAll<Cell>().at(4));
    EXPECT_EQ(TextOf("txtWeeklyRanking"), QString::number(FindAll<Cell>().at(4)->SummaryData().weeklyRanking));
}

// At the second half's start the week chosen is the first half's last, and the half's points beside it are the first
// half's, whose place Home shows; the new half has none yet.
TEST_F(TeamDetails, AtTheSecondHalfsStartTheHalfsPointsAreThoseOfTheLastWeekPlayed)
{
    // Both weeks end before the launch, so the session starts out in the second half and does not
    // cross into it while running.
    server.EndWeek();
    server.EndWeek();
    LaunchSignedIn();
    // Guards the setup: in the first half the checks below would say nothing about the change of
    // halves.
    ASSERT_EQ(SessionWeek::Instance()->GeneralSeason()->No, 2) << "the session plays in the second half";
    OpenOwnTeamDetails();
    auto* summary = Find<InnerPanelUserTeamPointDetails>();
    // The summary arrives after the panel opens, and it is read through the optional below.
    Expect([summary] { return summary->Datas().has_value(); }, "the weeks' summary");
    ASSERT_TRUE(Cell::SelectedView());
    EXPECT_EQ(Cell::SelectedView()->SummaryData().Week->No, server.CurrentWeek() - 1);
    const int firstHalf = summary->Datas()->FirstSeasonTotalPoint;
    // A zero would look the same as the new half's empty total, so the first half must have
    // points.
    ASSERT_GT(firstHalf, 0);
    EXPECT_EQ(TextOfPart(summary, "txtOverallRanking"), QString::number(firstHalf));
    // The title is filled with 1, for the half whose points stand beside it, although the session
    // is in half 2.
    EXPECT_EQ(TextOfPart(summary, "txtSeasonTitle"),
              Language::GetValue("TXT_PANEL_PROFILE_INNERPANEL_MYPOINTS_OVERALL_RANKING", 1));
    Shot("profile-team-second-half-start");
}

TEST_F(TeamDetails, AnotherUsersTeamHasNoTabsAndShowsItsTournamentRecord)
{
    const devserver::Player other = server.NewPlayer();
    LaunchSignedIn();
    // Fetches the team first and clears the record after that, so the fetch itself is not among
    // the opcodes asked.
    OpenTeamOf(other.id);
    Shot("profile-team-other");
    const std::set<Opcodes> asked = Asked();
    EXPECT_TRUE(asked.contains(Opcodes::GetTournamentMatchesDetailsOfUser));
    EXPECT_TRUE(asked.contains(Opcodes::GetStadiumByUserId));
    EXPECT_FALSE(asked.contains(Opcodes::GetWeeklyBudgetDetails));
    auto* header = Find<NavbarTopUserTeamDetail>();
    // Read through Part because these are expected to be hidden: it goes by the header's own
    // field, shown or not.
    for (const char* part : {"navbarBtnsParent", "objAccountNumber", "btnChangeTeamName"})
        EXPECT_FALSE(Part(header, part)->isVisible()) << part;
    EXPECT_EQ(TextOfPart(header, "txtTeamName"), Profile()->Data().teamName);
    auto* crest = Find<InnerPanelUserTeamSummaryDetailUniform>();
    EXPECT_FALSE(Part(crest, "btnDetails")->isVisible());
    // The crest itself stays in view here but no longer reacts, so it cannot lead to the editor.
    EXPECT_FALSE(Part(crest, "btnDetailsSelf")->property("interactable").toBool());
    EXPECT_EQ(server.Requests<Opcodes::GetBadgesOfUser>().back(),
              std::tuple(other.id, SessionWeek::Instance()->GeneralSeason()->Id, true));
    // A new player has no matches, which gives zero and not a division by zero. The sign stands in
    // front, as in Turkish.
    EXPECT_EQ(TextOf("txtWinRate"), "%0");
}

TEST(WinRate, HasAtMostTwoDecimals)
{
    const auto rate = [](int wins, int matches) {
        return InnerPanelUserTeamTournamentDetails::WinRate(
            {.TotalMatches = std::int16_t(matches), .TotalWinMatches = std::int16_t(wins)});
    };
    // The sign follows the language: after the number in English, before it in Turkish.
    Culture::Set("en-GB");
    // No matches at all is a case of its own, since there is nothing to divide by.
    EXPECT_EQ(rate(0, 0), "0%");
    EXPECT_EQ(rate(1, 3), "33.33%");
    // Rounded and not cut off: 66.666… becomes 66.67, while 33.333… above stays at 33.33.
    EXPECT_EQ(rate(2, 3), "66.67%");
    // Two decimals are the most, not a fixed width: 12.5 gets no zero added, and a whole 100 has
    // no decimals.
    EXPECT_EQ(rate(1, 8), "12.5%");
    EXPECT_EQ(rate(1, 1), "100%");
    Culture::Set("tr-TR");
    // The same rate as above; the culture changes the decimal mark to a comma as well as the side
    // of the sign.
    EXPECT_EQ(rate(1, 3), "%33,33");
}

} // namespace
} // namespace kestrova
