#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// One game week.
struct ReceiveDataWeek
{
    std::optional<Guid> Id{};
    int No{};
    bool IsActive{};
    bool IsCompleted{};
    DateTime StartDate{};
    DateTime EndDate{}; // for the current week, the squad deadline
    bool IsPlayOff{};
    OptionalMap<AvailableLanguages, OptionalText> PlayOffPeriods{};
    std::optional<Guid> ArenaId{};
    int CalculationStatus{}; // 2 once the week's points are calculated

    int CompareTo(const ReceiveDataWeek& other) const { return HighestFirst(No, other.No); }

    WIRE_RECORD(ReceiveDataWeek, Id, No, IsActive, IsCompleted, StartDate, EndDate, IsPlayOff, PlayOffPeriods, ArenaId,
                CalculationStatus)
};

// The weeks of one league.
struct ReceiveDataWeekWithType
{
    CompetitionType competitionType{};
    OptionalList<ReceiveDataWeek> receiveDataWeeks{std::in_place};

    WIRE_RECORD(ReceiveDataWeekWithType, competitionType, receiveDataWeeks)
};

// A season of the general ranking.
struct ReceiveDataGeneralSeason
{
    std::optional<Guid> Id{};
    int No{};
    bool IsActive{};
    DateTime StartDate{};
    DateTime EndDate{};
    Guid SeasonId{};

    WIRE_RECORD(ReceiveDataGeneralSeason, Id, No, IsActive, StartDate, EndDate, SeasonId)
};

// Every general season.
struct ReceiveDataGeneralSeasonList
{
    OptionalList<ReceiveDataGeneralSeason> receiveDataGeneralSeasons{std::in_place};

    WIRE_RECORD(ReceiveDataGeneralSeasonList, receiveDataGeneralSeasons)
};

// A stretch of weeks with a ranking of its own.
struct ReceiveDataArena
{
    Guid Id{};
    OptionalText Name{};
    std::uint16_t No{};
    int StartNumber{}; // the number of its first week
    int EndNumber{};
    OptionalText BannerImage{};
    OptionalText PopupImage{};
    OptionalText LockText{};
    OptionalText LockUrl{};
    bool IsPlayerJoined{};

    int CompareTo(const ReceiveDataArena& other) const { return HighestFirst(No, other.No); }

    WIRE_RECORD(ReceiveDataArena, Id, Name, No, StartNumber, EndNumber, BannerImage, PopupImage, LockText, LockUrl,
                IsPlayerJoined)
};

// A formation that a squad can play.
struct ReceiveDataFormation
{
    int presetId{};
    OptionalText name{};

    WIRE_RECORD(ReceiveDataFormation, presetId, name)
};

// A club of the main league.
struct DataTeamOfSuperLeague
{
    Guid Id{};
    int OptaId{};
    OptionalText Name{};
    OptionalText Abbreviation{};
    OptionalText ImageUrl{};

    WIRE_RECORD(DataTeamOfSuperLeague, Id, OptaId, Name, Abbreviation, ImageUrl)
};

// A club's line in the real league table.
struct DataTeamLeagueDetails
{
    Guid TeamId{};
    std::int16_t PlayedMatchCount{};
    std::int16_t Points{};
    std::int16_t ForGoals{};
    std::int16_t AgainstGoals{};

    // The goal difference.
    int Average() const { return ForGoals - AgainstGoals; }

    WIRE_RECORD(DataTeamLeagueDetails, TeamId, PlayedMatchCount, Points, ForGoals, AgainstGoals)
};

// One match of a week.
struct ReceiveDataWeeklyFixtures
{
    std::optional<Guid> matchId{};
    OptionalText homeTeamAbbreviation{};
    std::uint8_t homeTeamScore{};
    int homeTeamOptaId{};
    OptionalText awayTeamAbbreviation{};
    std::uint8_t awayTeamScore{};
    int awayTeamOptaId{};
    std::optional<DateTime> matchDate{};
    bool isEnded{};
    OptionalText HomeTeamImageUrl{};
    OptionalText AwayTeamImageUrl{};

    WIRE_RECORD(ReceiveDataWeeklyFixtures, matchId, homeTeamAbbreviation, homeTeamScore, homeTeamOptaId,
                awayTeamAbbreviation, awayTeamScore, awayTeamOptaId, matchDate, isEnded, HomeTeamImageUrl,
                AwayTeamImageUrl)
};

// A week's matches; the client puts it together itself.
struct DataWeeklyFixturesDetails
{
    Guid WeekId{};
    OptionalList<ReceiveDataWeeklyFixtures> Fixtures{};

    WIRE_RECORD(DataWeeklyFixturesDetails, WeekId, Fixtures)
};

// The week's match of a footballer or a coach.
struct MatchData
{
    std::optional<Guid> id{};
    std::optional<Guid> weekId{};
    OptionalText homeTeamName{};
    std::uint8_t homeTeamScore{};
    OptionalText awayTeamName{};
    std::uint8_t awayTeamScore{};
    std::optional<DateTime> matchDate{};
    OptionalText homeTeamNameAbrv{};
    OptionalText awayTeamNameAbrv{};

    WIRE_RECORD(MatchData, id, weekId, homeTeamName, homeTeamScore, awayTeamName, awayTeamScore, matchDate,
                homeTeamNameAbrv, awayTeamNameAbrv)
};

// The user's result of the week just finished.
struct ReceiveFirstThreeData
{
    std::uint8_t Week{};
    int WeeklyPoint{};
    int WeeklyRanking{};

    WIRE_RECORD(ReceiveFirstThreeData, Week, WeeklyPoint, WeeklyRanking)
};

} // namespace kestrova
