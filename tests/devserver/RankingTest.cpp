#include "ServerRig.h"
#include "devserver/Ids.h"
#include "devserver/leagues/LeagueStore.h"
#include "devserver/rules/Tournaments.h"
#include "devserver/rules/Tribunes.h"
#include "protocol/records/BadgeRecords.h"
#include "protocol/records/CustomisationRecords.h"
#include "protocol/records/LeagueRecords.h"
#include "protocol/records/PartnerRecords.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/RankingRecords.h"
#include "protocol/records/TournamentRecords.h"
#include "protocol/records/TribuneRecords.h"

#include <set>

namespace kestrova::devserver {

using RankingTest = ServerRig;

TEST_F(RankingTest, AListIsFollowedByTheOwnRowAndItsTeamsCanBeOpened)
{
    const Player player = server->DemoPlayer();
    SignIn(player);
    const auto week = Ask<Opcodes::GetUserRankingDetails>(
        ReceiveDataRankingDetails{.WeekId = IdOf(IdKind::Week, 17), .RankingType = 3});
    ASSERT_GE(week->size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(*week, std::greater{}, &ReceiveDataUserRankingDetails::userPoint));
    // The own place of a week is the one that the player's own weeks give it, badges apart.
    const auto own = Receive<Opcodes::UserRankingSummary>();
    EXPECT_EQ(own->userId, player.id);
    const auto ownWeek =
        Ask<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(player.id)->UserTeamSummaryWeeklyPointDetails->at(16);
    ASSERT_GT(ownWeek.weeklyTotalBadgePoint, 0) << "the week shows the fault only with badges";
    EXPECT_EQ(own->userPoint, ownWeek.weeklyTotalPoint);
    EXPECT_EQ(own->userRanking, ownWeek.weeklyRanking);
    // The field of the list and the own place come from one ordering: the rows above the own place earn more.
    const auto expectOwnPlaceAmong = [](const auto& rows, const ReceiveDataUserRankingDetails& own) {
        for (const auto& row : rows) {
            const bool isAbove = row.userRanking < own.userRanking;
            EXPECT_EQ(isAbove, row.userPoint > own.userPoint)
                << row.userRanking << ": " << row.userPoint << " against " << own.userRanking << ": " << own.userPoint;
        }
    };
    expectOwnPlaceAmong(*week, *own);

    const auto team = Ask<Opcodes::GetUserTeamDetails>(week->at(2).userId);
    EXPECT_EQ(team->teamName, week->at(2).teamName);
    // Its profile wears the crest of its row, and its week is the one of the list.
    EXPECT_EQ(Ask<Opcodes::GetUserEmblemByUserId>(week->at(2).userId), week->at(2).EmblemInfo);
    const auto weeks = Ask<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(week->at(2).userId);
    const auto& seventeenth = weeks->UserTeamSummaryWeeklyPointDetails->at(16);
    EXPECT_EQ(seventeenth.weeklyTotalPoint, week->at(2).userPoint);
    EXPECT_EQ(seventeenth.weeklyRanking, 3);
    EXPECT_EQ(Ask<Opcodes::GetUserTeamDetails>(player.id)->userId, player.id);
    EXPECT_EQ(ErrorFor<Opcodes::GetUserTeamDetails>(Guid::NewGuid()), CannotServe);

    const auto season = Ask<Opcodes::GetUserRankingDetails>(
        ReceiveDataRankingDetails{.WeekId = IdOf(IdKind::Season, 1), .RankingType = 1});
    EXPECT_NE(season->front().teamName, week->front().teamName);
    expectOwnPlaceAmong(*season, *Receive<Opcodes::UserRankingSummary>());
}

// A rival of the one-on-one matches scores what its profile shows for that week.
TEST_F(RankingTest, ARivalsMatchPointsAreItsWeeklyPoints)
{
    SignIn(server->DemoPlayer());
    for (const int week : {3, 17}) {
        const auto details = Ask<Opcodes::TournamentMatches>(IdOf(IdKind::Week, week));
        ASSERT_FALSE(details->Matches->empty()) << week;
        for (const DataTournamentMatch& match : *details->Matches) {
            // The rival's profile opens from the match's details.
            EXPECT_EQ(Ask<Opcodes::TournamentMatchDetail>(match.Id)->AwayUserId, match.AwayUserId);
            const auto weeks = Ask<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(match.AwayUserId);
            EXPECT_EQ(match.AwayUserPoint, weeks->UserTeamSummaryWeeklyPointDetails->at(week - 1).weeklyTotalPoint)
                << week;
        }
    }
}

// The teams without an account, a user league's imagined rival and a fan of the tribunes, open like any other: their
// profile's weeks are the points of their rows, and they hold no badges and no one-on-one matches.
TEST_F(RankingTest, ATeamWithoutAnAccountOpensWithThePointsOfItsRows)
{
    SignIn(server->DemoPlayer());
    const Guid week = IdOf(IdKind::Week, 17);
    std::optional<ReceiveDataLeagueDetailView> rival;
    for (int league = 2; !rival && league <= LeagueStore::SeededLeagues; ++league) {
        const auto rows = Ask<Opcodes::GetLeagueParticipantList>({IdOf(IdKind::League, league), week, 1});
        Next(Opcodes::GetMyUserLeaguePointAndRanking);
        const auto found = std::ranges::find_if(*rows, [](const auto& row) { return LeagueStore::IsRival(row.Id); });
        if (found != rows->end())
            rival = *found;
    }
    ASSERT_TRUE(rival) << "a seeded user league has an imagined rival";
    const auto fan = CrowdFanOf(server->State(), IdOf(IdKind::Fan, 0));
    ASSERT_TRUE(fan);
    const struct
    {
        Guid id;
        int seventeenth;
    } teams[] = {{rival->Id, int(rival->UserPoint)},
                 {IdOf(IdKind::Fan, 0), CrowdFanWeekPoints(server->State(), *fan, 17)}};
    for (const auto& team : teams) {
        const auto weeks = Ask<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(team.id);
        ASSERT_GE(weeks->UserTeamSummaryWeeklyPointDetails->size(), 17u);
        EXPECT_EQ(weeks->UserTeamSummaryWeeklyPointDetails->at(16).weeklyTotalPoint, team.seventeenth);
        const auto badges = Ask<Opcodes::GetBadgesOfUser>({team.id, std::nullopt, true});
        EXPECT_EQ(badges->UserId, team.id);
        EXPECT_EQ(badges->NumberOfOwnedBadges, 0);
        EXPECT_EQ(badges->TotalPoint, 0);
        const auto matches = Ask<Opcodes::GetTournamentMatchesDetailsOfUser>(team.id);
        EXPECT_EQ(matches->UserId, team.id);
        EXPECT_EQ(matches->TotalMatches, 0);
    }

    // They wear the crest of their rows, and a fan whose row has none shows none rather than an error.
    ASSERT_TRUE(rival->EmblemInfo);
    EXPECT_EQ(Ask<Opcodes::GetUserEmblemByUserId>(rival->Id), rival->EmblemInfo);
    const auto tribune = Ask<Opcodes::FanLeagueTribuneGetFansOfTribune>({TribuneId(fan->club), 1, 50, Guid()});
    std::set<bool> crested;
    for (const DataTribuneFan& row : *tribune->Fans) {
        EXPECT_EQ(Ask<Opcodes::GetUserEmblemByUserId>(row.UserId), row.EmblemInfo)
            << row.Username.value_or("").toStdString();
        crested.insert(row.EmblemInfo.has_value());
    }
    EXPECT_EQ(crested.size(), 2u) << "the fans with a crest and those without";
}

TEST_F(RankingTest, ArenasAreJoinedFinishedOrLocked)
{
    SignIn(server->DemoPlayer());
    const auto arenas = Ask<Opcodes::GetArena>().value();
    ASSERT_GE(arenas.size(), 3u);
    const ReceiveDataArena& running = arenas.front();
    EXPECT_FALSE(running.IsPlayerJoined);
    EXPECT_TRUE(running.LockText.has_value());
    EXPECT_TRUE(std::ranges::any_of(arenas, &ReceiveDataArena::IsPlayerJoined));

    const auto finished = Ask<Opcodes::GetArenaById>(arenas.at(1).Id);
    EXPECT_FALSE(finished->empty());
    Receive<Opcodes::GetArenaUserDetail>();

    // The tournaments come in the same order, so that their screen opens on the running one.
    const auto tournaments = Ask<Opcodes::TournamentList>()->Tournaments.value();
    ASSERT_EQ(tournaments.size(), arenas.size());
    EXPECT_EQ(tournaments.front().StartNumber, running.StartNumber);
    EXPECT_GE(tournaments.front().EndNumber, 18);

    // A linked partner card opens the running arena, and the player is in it.
    Ask<Opcodes::GetViRivoOtp>({.PlateNo = QString("34KMN123")});
    Ask<Opcodes::RegisterViRivoNew>({.PlateNo = QString("34KMN123"), .PinId = server->LastCode()});
    const ReceiveDataArena linked = Ask<Opcodes::GetArena>()->front();
    EXPECT_TRUE(linked.IsPlayerJoined);
    EXPECT_FALSE(linked.LockText.has_value());
}

} // namespace kestrova::devserver

namespace kestrova::devserver {

// A week's badge points are one figure on the badges page, in the profile and in the season's totals, the
// one-on-one tournament's dare badge among them.
TEST_F(RankingTest, AWeeksBadgePointsAreOneFigureWithTheDareBadgeAmongThem)
{
    const Player player = server->DemoPlayer();
    SignIn(player);
    const auto summary = Ask<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(player.id).value();
    int dares = 0;
    int total = 0;
    int badgePoints = 0;
    for (const auto& week : *summary.UserTeamSummaryWeeklyPointDetails) {
        const auto badges = Ask<Opcodes::GetBadgesOfUser>({player.id, week.weekId, false}).value();
        EXPECT_EQ(badges.TotalPoint, week.weeklyTotalBadgePoint) << "week " << week.Week->No;
        const auto dare = std::ranges::find(*badges.Badges, DareBadge, &DataBadge::Id);
        ASSERT_NE(dare, badges.Badges->end());
        dares += dare->OwnedCount;
        total += week.weeklyTotalPoint + week.weeklyTotalBadgePoint;
        badgePoints += week.weeklyTotalBadgePoint;
    }
    EXPECT_GT(dares, 0) << "the fault shows only with a dare badge";
    EXPECT_EQ(summary.TotalPoint, total);
    EXPECT_EQ(Ask<Opcodes::GetUserTeamDetails>(player.id)->totalPoint, total);
    EXPECT_EQ(Ask<Opcodes::GetBadgesOfUser>({player.id, std::nullopt, true})->TotalPoint, badgePoints);
}

} // namespace kestrova::devserver
