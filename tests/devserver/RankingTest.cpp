#include "ServerRig.h"
#include "devserver/Ids.h"
#include "devserver/leagues/LeagueStore.h"
#include "devserver/rules/Tournaments.h"
#include "devserver/rules/Tribunes.h"
#include "protocol/records/BadgeRecords.h"
#include "protocol/records/CustomisationRecords.h"
#include "protocol/records/InitialDataRecords.h"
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

// Every list of the field numbers its rows with the player among them: more points above, fewer below, a tie on the
// same place; the player's own row stands in the list wherever the list reaches its place, and a team's profile gives
// the place of its row.
TEST_F(RankingTest, EveryListMakesRoomForTheOwnRow)
{
    const Player player = server->DemoPlayer();
    SignIn(player);
    int listed = 0;
    int tied = 0;
    const auto expectRoom = [&](const std::vector<ReceiveDataUserRankingDetails>& rows,
                                const ReceiveDataUserRankingDetails& own, const std::string& list) {
        const bool ranked = own.userRanking > 0;
        const auto mine = std::ranges::find(rows, std::optional(player.id), &ReceiveDataUserRankingDetails::userId);
        const bool reached = std::ranges::any_of(rows, [&](const auto& row) { return row.userPoint <= own.userPoint; });
        EXPECT_EQ(mine != rows.end(), ranked && reached) << list;
        if (mine != rows.end()) {
            ++listed;
            EXPECT_EQ(mine->userRanking, own.userRanking) << list;
            EXPECT_EQ(mine->userPoint, own.userPoint) << list;
        }
        for (const auto& row : rows) {
            // The list is the top of the field, so the rows above a place are those of the list that earn more.
            const auto more =
                std::ranges::count_if(rows, [&](const auto& other) { return other.userPoint > row.userPoint; });
            const bool ownUnlisted = ranked && mine == rows.end() && own.userPoint > row.userPoint;
            EXPECT_EQ(row.userRanking, 1 + more + (ownUnlisted ? 1 : 0)) << list << ": " << row.teamName->toStdString();
            tied += row.userId != player.id && ranked && row.userPoint == own.userPoint;
        }
    };
    for (int week = 1; week <= 17; ++week) {
        const auto rows = Ask<Opcodes::GetUserRankingDetails>({IdOf(IdKind::Week, week), 3}).value();
        const auto own = Receive<Opcodes::UserRankingSummary>().value();
        expectRoom(rows, own, "week " + std::to_string(week));
        // A team's profile places its week where its row stands.
        const auto& team = rows.back();
        const auto weeks = Ask<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(team.userId);
        EXPECT_EQ(weeks->UserTeamSummaryWeeklyPointDetails->at(week - 1).weeklyRanking, team.userRanking) << week;
    }
    const auto half = Ask<Opcodes::GetUserRankingDetails>({IdOf(IdKind::Season, 1), 1}).value();
    expectRoom(half, Receive<Opcodes::UserRankingSummary>().value(), "first half");
    const auto arenas = Ask<Opcodes::GetArena>().value();
    for (const ReceiveDataArena& arena : arenas) {
        Send<Opcodes::GetArenaById>(arena.Id);
        const auto rows = Next(Opcodes::GetArenaById);
        if (!rows || rows->hasError)
            continue;
        expectRoom(Decode<AnswerOf<Opcodes::GetArenaById>>(rows->payload).value(),
                   Receive<Opcodes::GetArenaUserDetail>().value(), "arena " + std::to_string(arena.StartNumber));
    }
    // A week or a half with nothing played yet has nobody ranked, the player neither.
    for (const ReceiveDataRankingDetails& unplayed : {ReceiveDataRankingDetails{IdOf(IdKind::Week, 18), 3},
                                                      ReceiveDataRankingDetails{IdOf(IdKind::Season, 2), 1}}) {
        EXPECT_TRUE(Ask<Opcodes::GetUserRankingDetails>(unplayed)->empty());
        EXPECT_EQ(Receive<Opcodes::UserRankingSummary>()->userRanking, 0) << unplayed.RankingType;
    }
    EXPECT_GT(listed, 0) << "the player stands among the rows of some list";
    EXPECT_GT(tied, 0) << "a row ties with the player in some list";
}

// A team that its player has not named stands in the list under the name that the player's header shows, in either
// language, so that the search finds it by that name.
TEST_F(RankingTest, TheOwnRowIsListedUnderTheNameThePlayerSees)
{
    const Player player = server->NewPlayer();
    server->SaveSquad(player.id);
    server->EndWeek();
    for (const AvailableLanguages language : {AvailableLanguages::Turkish, AvailableLanguages::English}) {
        Ask<Opcodes::Authentication>({.udId = "device", .token = player.token, .language = language});
        const auto home = Receive<Opcodes::GetInitialData>().value();
        const auto rows = Ask<Opcodes::GetUserRankingDetails>({IdOf(IdKind::Week, 18), 3}).value();
        Receive<Opcodes::UserRankingSummary>();
        const auto own = std::ranges::find(rows, std::optional(player.id), &ReceiveDataUserRankingDetails::userId);
        ASSERT_NE(own, rows.end()) << "the week's squad reaches the list";
        EXPECT_EQ(own->teamName, home.username) << EnumName(language).toStdString();
    }
}

// Home's places are those of the rankings' own rows: a new player with no points shares the foot of the field, and at
// the second half's start the season's place is the first half's, beside its last week.
TEST_F(RankingTest, HomesPlacesAreThoseOfTheRankingsOwnRows)
{
    const struct
    {
        const char* when;
        bool isNew;
        int weeksEnded;
    } cases[] = {{"a new player", true, 0}, {"the second half's start", false, 2}};
    for (const auto& [when, isNew, weeksEnded] : cases) {
        Start({});
        for (int week = 0; week < weeksEnded; ++week)
            server->EndWeek();
        const Player player = isNew ? server->NewPlayer() : server->DemoPlayer();
        Ask<Opcodes::Authentication>({.udId = "device", .token = player.token});
        const auto home = Receive<Opcodes::GetInitialData>().value();
        const int played = server->CurrentWeek() - 1;
        Ask<Opcodes::GetUserRankingDetails>({IdOf(IdKind::Week, played), 3});
        const auto weekly = Receive<Opcodes::UserRankingSummary>().value();
        Ask<Opcodes::GetUserRankingDetails>({IdOf(IdKind::Season, played > Season::WeekCount / 2 ? 2 : 1), 1});
        const auto half = Receive<Opcodes::UserRankingSummary>().value();
        EXPECT_GT(home.weeklyUserRanking, 0) << when;
        EXPECT_GT(home.seasonlyUserRanking, 0) << when;
        EXPECT_GT(home.generalyUserRanking, 0) << when;
        EXPECT_EQ(home.weeklyUserRanking, weekly.userRanking) << when;
        EXPECT_EQ(home.seasonlyUserRanking, half.userRanking) << when;
    }
    EXPECT_EQ(server->CurrentWeek(), Season::WeekCount / 2 + 1) << "the second case opens the second half";
}

// The one-on-one tournament's leaderboard places the player by its wins among the field: the rows that won more above,
// those that won fewer below, a tie no lower than the player.
TEST_F(RankingTest, TheTournamentsLeaderboardPlacesThePlayerByItsWins)
{
    SignIn(server->DemoPlayer());
    int amongRows = 0;
    for (int number = 1;; ++number) {
        const auto rows = Ask<Opcodes::GetTournamentLeaderboard>(IdOf(IdKind::Tournament, number)).value();
        const auto own = Receive<Opcodes::TournamentUserDetail>().value();
        if (rows.empty())
            break;
        for (const DataTournamentRankingDetail& row : rows) {
            const std::string list = "tournament " + std::to_string(number) + ", " + Text(row.UserName).toStdString();
            if (row.UserPoint > own.UserPoint)
                EXPECT_LT(row.Ranking, own.Ranking) << list;
            else if (row.UserPoint < own.UserPoint)
                EXPECT_GT(row.Ranking, own.Ranking) << list;
            else
                EXPECT_GE(row.Ranking, own.Ranking) << list;
        }
        amongRows += own.Ranking <= int(rows.size());
    }
    EXPECT_GT(amongRows, 0) << "the player's wins reach the rows of some tournament";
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
