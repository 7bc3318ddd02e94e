#pragma once

#include "protocol/Record.h"
#include "protocol/records/CustomisationRecords.h"
#include "protocol/records/SeasonRecords.h"

namespace kestrova {

// A footballer's season by scoring event: each count is followed by the points it earned.
struct ReceiveDataPlayerSeasonlyPointDetails
{
    std::optional<Guid> playerId{};
    std::int16_t savedScores{};
    std::int16_t savedScorePoints{};
    std::int16_t minsPlayed{};
    std::int16_t minsPlayedPoints{};
    std::int16_t goalsConceded{};
    std::int16_t goalsConcededPoints{};
    std::int16_t causedPenalties{};
    std::int16_t causedPenaltyPoints{};
    std::int16_t wonPenalties{};
    std::int16_t wonPenaltyPoints{};
    std::int16_t savedPenalties{};
    std::int16_t savedPenaltyPoints{};
    std::int16_t missedPenalties{};
    std::int16_t missedPenaltyPoints{};
    std::int16_t scores{};
    std::int16_t scorePoints{};
    std::int16_t ownGoalsConceded{};
    std::int16_t ownGoalsConcededPoints{};
    std::int16_t assists{};
    std::int16_t assistPoints{};
    std::int16_t yellowCards{};
    std::int16_t yellowCardPoints{};
    std::int16_t redCard{};
    std::int16_t redCardPoint{};
    std::int16_t wins{};
    std::int16_t winPoints{};
    std::int16_t loses{};
    std::int16_t losePoints{};
    std::int16_t nonConcededs{};
    std::int16_t nonConcededPoints{};
    int totalPoint{};
    std::int16_t hatrickCount{};
    std::int16_t hatrickPoint{};

    WIRE_RECORD(ReceiveDataPlayerSeasonlyPointDetails, playerId, savedScores, savedScorePoints, minsPlayed,
                minsPlayedPoints, goalsConceded, goalsConcededPoints, causedPenalties, causedPenaltyPoints,
                wonPenalties, wonPenaltyPoints, savedPenalties, savedPenaltyPoints, missedPenalties,
                missedPenaltyPoints, scores, scorePoints, ownGoalsConceded, ownGoalsConcededPoints, assists,
                assistPoints, yellowCards, yellowCardPoints, redCard, redCardPoint, wins, winPoints, loses, losePoints,
                nonConcededs, nonConcededPoints, totalPoint, hatrickCount, hatrickPoint)
};

// The same for one week, with that week's match.
struct ReceiveDataPlayerWeeklyPointDetails : ReceiveDataPlayerSeasonlyPointDetails
{
    std::optional<Guid> weekId{};
    OptionalText homeTeamName{};
    std::uint8_t homeTeamScore{};
    OptionalText awayTeamName{};
    std::uint8_t awayTeamScore{};
    std::optional<DateTime> matchDate{};
    OptionalText TeamHomeUrl{};
    OptionalText TeamAwayUrl{};

    WIRE_RECORD(ReceiveDataPlayerWeeklyPointDetails, playerId, savedScores, savedScorePoints, minsPlayed,
                minsPlayedPoints, goalsConceded, goalsConcededPoints, causedPenalties, causedPenaltyPoints,
                wonPenalties, wonPenaltyPoints, savedPenalties, savedPenaltyPoints, missedPenalties,
                missedPenaltyPoints, scores, scorePoints, ownGoalsConceded, ownGoalsConcededPoints, assists,
                assistPoints, yellowCards, yellowCardPoints, redCard, redCardPoint, wins, winPoints, loses, losePoints,
                nonConcededs, nonConcededPoints, totalPoint, hatrickCount, hatrickPoint, weekId, homeTeamName,
                homeTeamScore, awayTeamName, awayTeamScore, matchDate, TeamHomeUrl, TeamAwayUrl)
};

// A coach's season by match result: each count is followed by the points it earned.
struct ReceiveDataCoachPointDetails
{
    std::optional<Guid> CoachId{};
    std::int16_t HomeLoseMatches{};
    std::int16_t HomeLoseMatchesPoint{};
    std::int16_t DrawMatches{};
    std::int16_t DrawMatchesPoint{};
    std::int16_t HomeWonMatches{};
    std::int16_t HomeWonMatchesPoint{};
    std::int16_t AwayLoseMatches{};
    std::int16_t AwayLoseMatchesPoint{};
    std::int16_t AwayWonMatches{};
    std::int16_t AwayWonMatchesPoint{};
    std::int16_t FourAndFourMoreScoresWonMatches{};
    std::int16_t FourAndFourMoreScoresWonMatchesPoint{};
    std::int16_t FourLessScoresMatches{};
    std::int16_t FourLessScoresMatchesPoint{};
    int TotalPoint{};

    WIRE_RECORD(ReceiveDataCoachPointDetails, CoachId, HomeLoseMatches, HomeLoseMatchesPoint, DrawMatches,
                DrawMatchesPoint, HomeWonMatches, HomeWonMatchesPoint, AwayLoseMatches, AwayLoseMatchesPoint,
                AwayWonMatches, AwayWonMatchesPoint, FourAndFourMoreScoresWonMatches,
                FourAndFourMoreScoresWonMatchesPoint, FourLessScoresMatches, FourLessScoresMatchesPoint, TotalPoint)
};

// The same for one week, with that week's match.
struct ReceiveDataCoachWeeklyPointDetails : ReceiveDataCoachPointDetails
{
    std::optional<Guid> WeekId{};
    OptionalText HomeTeamName{};
    std::uint8_t HomeTeamScore{};
    OptionalText AwayTeamName{};
    std::uint8_t AwayTeamScore{};
    std::optional<DateTime> MatchDate{};
    OptionalText TeamHomeUrl{};
    OptionalText TeamAwayUrl{};

    WIRE_RECORD(ReceiveDataCoachWeeklyPointDetails, CoachId, HomeLoseMatches, HomeLoseMatchesPoint, DrawMatches,
                DrawMatchesPoint, HomeWonMatches, HomeWonMatchesPoint, AwayLoseMatches, AwayLoseMatchesPoint,
                AwayWonMatches, AwayWonMatchesPoint, FourAndFourMoreScoresWonMatches,
                FourAndFourMoreScoresWonMatchesPoint, FourLessScoresMatches, FourLessScoresMatchesPoint, TotalPoint,
                WeekId, HomeTeamName, HomeTeamScore, AwayTeamName, AwayTeamScore, MatchDate, TeamHomeUrl, TeamAwayUrl)
};

// A footballer's or a coach's week in one form, for the lists that show both.
struct ISquadMemberSummaryWeeksPointDetails
{
    std::optional<Guid> Id{};
    std::optional<Guid> WeekId{};
    std::uint8_t WeekNo{};
    std::int16_t TotalPoint{};
    bool IsPlayer{};
    Guid OpponentId{};
    int OpponentOptaId{};
    OptionalText TeamImageUrl{};
};

// One week in which a footballer scored.
struct ReceiveDataPlayerSummaryWeeksPointDetails
{
    std::optional<Guid> playerId{};
    std::optional<Guid> weekId{};
    std::uint8_t weekNo{};
    std::int16_t totalPoint{};
    Guid opponentId{};
    int opponentOptaId{};
    OptionalText teamImageUrl{};

    int CompareTo(const ReceiveDataPlayerSummaryWeeksPointDetails& other) const
    {
        return HighestFirst(weekNo, other.weekNo);
    }
    ISquadMemberSummaryWeeksPointDetails Summary() const
    {
        return {playerId, weekId, weekNo, totalPoint, true, opponentId, opponentOptaId, teamImageUrl};
    }

    WIRE_RECORD(ReceiveDataPlayerSummaryWeeksPointDetails, playerId, weekId, weekNo, totalPoint, opponentId,
                opponentOptaId, teamImageUrl)
};

// One week in which a coach scored.
struct ReceiveDataCoachSummaryWeeksPointDetails
{
    std::optional<Guid> Id{};
    std::optional<Guid> WeekId{};
    std::uint8_t WeekNo{};
    std::int16_t TotalPoint{};
    Guid OpponentId{};
    int OpponentOptaId{};
    OptionalText TeamImageUrl{};

    int CompareTo(const ReceiveDataCoachSummaryWeeksPointDetails& other) const
    {
        return HighestFirst(WeekNo, other.WeekNo);
    }
    ISquadMemberSummaryWeeksPointDetails Summary() const
    {
        return {Id, WeekId, WeekNo, TotalPoint, false, OpponentId, OpponentOptaId, TeamImageUrl};
    }

    WIRE_RECORD(ReceiveDataCoachSummaryWeeksPointDetails, Id, WeekId, WeekNo, TotalPoint, OpponentId, OpponentOptaId,
                TeamImageUrl)
};

// The user's points of one week, by source.
struct ReceiveDataUserWeeklyPointsDetails
{
    Guid UserId{};
    Guid WeekId{};
    int Point{};
    int SavePoint{};
    int NoCardPoint{};
    int CaptainPoint{};
    int BadgePoint{};
    int CoachPoint{};
    Guid CaptainId{};
    bool MainSquad{};
    std::uint32_t SquadBudget{};

    WIRE_RECORD(ReceiveDataUserWeeklyPointsDetails, UserId, WeekId, Point, SavePoint, NoCardPoint, CaptainPoint,
                BadgePoint, CoachPoint, CaptainId, MainSquad, SquadBudget)
};

// One week of a user's season.
struct ReceiveDataUserTeamSummaryWeeklyPointDetails
{
    std::optional<Guid> userId{};
    std::optional<Guid> weekId{};
    std::optional<ReceiveDataWeek> Week{};
    int weeklyRanking{};
    int weeklyTotalBadgePoint{};
    int weeklyOverallRanking{};
    int weeklyTotalPoint{}; // without the badges' points
    int squadBudget{};
    std::uint8_t squadIndex{};
    bool isUserVip{};

    WIRE_RECORD(ReceiveDataUserTeamSummaryWeeklyPointDetails, userId, weekId, Week, weeklyRanking,
                weeklyTotalBadgePoint, weeklyOverallRanking, weeklyTotalPoint, squadBudget, squadIndex, isUserVip)
};

// A user's season, week by week. The second half's total comes first.
struct DataUserTeamSummaryWeeklyPointDetails
{
    int SecondSeasonTotalPoint{};
    int FirstSeasonTotalPoint{};
    int TotalPoint{};
    OptionalList<ReceiveDataUserTeamSummaryWeeklyPointDetails> UserTeamSummaryWeeklyPointDetails{};

    WIRE_RECORD(DataUserTeamSummaryWeeklyPointDetails, SecondSeasonTotalPoint, FirstSeasonTotalPoint, TotalPoint,
                UserTeamSummaryWeeklyPointDetails)
};

// A user's team as the profile shows it.
struct DataUserTeamDetails
{
    std::optional<Guid> userId{};
    OptionalText teamName{};
    std::optional<DateTime> registrationDate{};
    int totalPoint{};
    bool isLegend{};
    std::optional<DataJersey> Jersey{};
    bool isDeletedAccount{};

    WIRE_RECORD(DataUserTeamDetails, userId, teamName, registrationDate, Gap<1>, totalPoint, isLegend, Jersey,
                isDeletedAccount)
};

} // namespace kestrova
