/*
 * Models one-on-one tournaments as plain records: the season's list, the feature's state, a week's
 * matches, the squads of one match, the leaderboard rows and a user's totals. The records hold no
 * logic and refer to each other by Guid, or by nesting in an OptionalList. A field travels only if
 * its WIRE_RECORD names it, so a new one has to go into both the struct and the macro.
 */
#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"
#include "protocol/records/CustomisationRecords.h"

namespace kestrova {

// A one-on-one tournament over a range of weeks.
struct DataTournament
{
    Guid Id{};
    OptionalText Name{};
    std::uint16_t Number{};
    int StartNumber{};
    int EndNumber{};
    bool IsJoined{};
    bool HasBannerOnMatch{};
    bool HasBannerOnLeaderboardFirst{};
    bool HasBannerOnLeaderboardSecond{};

    WIRE_RECORD(DataTournament, Id, Name, Number, StartNumber, EndNumber, IsJoined, HasBannerOnMatch,
                HasBannerOnLeaderboardFirst, HasBannerOnLeaderboardSecond)
};

// The tournaments of the season.
struct DataTournamentList
{
    // Starts as nil rather than as an empty list, so code has to test it before it iterates.
    OptionalList<DataTournament> Tournaments{};

    WIRE_RECORD(DataTournamentList, Tournaments)
};

// Whether the tournament feature is open.
struct DataTournamentConfigs
{
    // Starts as a present but empty text, unlike the nil default of Name in DataTournament, so a
    // test for presence alone succeeds on a fresh record.
    OptionalText ComingSoonUrl = QString();
    OneOnOneTournamentStates State{};

    WIRE_RECORD(DataTournamentConfigs, ComingSoonUrl, State)
};

// One head-to-head match.
struct DataTournamentMatch
{
    Guid Id{};
    Guid WeekId{};
    Guid HomeUserId{};
    std::optional<Guid> AwayUserId{}; // nil while no opponent is paired
    OptionalText HomeUserName{};
    OptionalText AwayUserName{};
    std::optional<Guid> HomeSquadId{};
    std::optional<Guid> AwaySquadId{};
    // Nil differs from a score of 0, so test for a value before comparing the two sides.
    std::optional<std::int16_t> HomeUserPoint{};
    std::optional<std::int16_t> AwayUserPoint{};
    OptionalText Result{}; // the side that won; nil until decided
    bool isHomeDeleted{};
    bool isAwayDeleted{};
    std::optional<DataGetUserEmblem> HomeUserEmblem{};
    std::optional<DataGetUserEmblem> AwayUserEmblem{};

    WIRE_RECORD(DataTournamentMatch, Id, WeekId, HomeUserId, AwayUserId, HomeUserName, AwayUserName, HomeSquadId,
                AwaySquadId, HomeUserPoint, AwayUserPoint, Result, isHomeDeleted, isAwayDeleted, HomeUserEmblem,
                AwayUserEmblem)
};

// The user's matches of one week.
struct DataTournamentDetails
{
    bool HasJoker{}; // the extra-match joker adds one slot
    OptionalList<DataTournamentMatch> Matches{};
    bool HasBannerOnMatch{};

    WIRE_RECORD(DataTournamentDetails, HasJoker, Matches, HasBannerOnMatch)
};

// The two squads of a match, side by side.
struct DataTournamentMatchDetails
{
    // Both ids are plain here. Unlike AwayUserId in DataTournamentMatch, this record has no nil
    // for an unpaired opponent.
    Guid HomeUserId{};
    Guid AwayUserId{};
    int HomeUserGeneralRanking{};
    int AwayUserGeneralRanking{};
    OptionalText HomeCaptainName{};
    OptionalText AwayCaptainName{};
    int HomeSquadValue{};
    int AwaySquadValue{};
    OptionalText HomeBestPlayerName{};
    OptionalText AwayBestPlayerName{};
    int HomeFormationPresetId{};
    int AwayFormationPresetId{};
    std::uint8_t HomeSquadIndex{};
    std::uint8_t AwaySquadIndex{};

    WIRE_RECORD(DataTournamentMatchDetails, HomeUserId, AwayUserId, HomeUserGeneralRanking, AwayUserGeneralRanking,
                HomeCaptainName, AwayCaptainName, HomeSquadValue, AwaySquadValue, HomeBestPlayerName,
                AwayBestPlayerName, HomeFormationPresetId, AwayFormationPresetId, HomeSquadIndex, AwaySquadIndex)
};

// One row of a tournament's leaderboard.
struct DataTournamentRankingDetail
{
    // Can be nil, so a row can't be matched to a user without testing it first.
    std::optional<Guid> UserId{};
    int Ranking{};
    OptionalText UserName{};
    int UserPoint{};
    bool IsLegend{};
    bool IsUserDeleted{};
    std::optional<DataGetUserEmblem> EmblemInfo{};
    // Nil is distinct from a count of 0.
    std::optional<int> UserBadgeCount{};

    WIRE_RECORD(DataTournamentRankingDetail, UserId, Ranking, UserName, UserPoint, IsLegend, IsUserDeleted, EmblemInfo,
                UserBadgeCount)
};

// A user's tournament totals.
struct DataTournamentMatchesDetailsOfUser
{
    Guid UserId{};
    // These totals are integers, so a win rate needs a conversion before dividing: 3 wins in 4
    // matches give 0 as 3 / 4, but 0.75 as doubles. A fresh record holds 0 matches, which must not
    // become the divisor.
    std::int16_t TotalMatches{};
    std::int16_t TotalBadgesPoints{};
    std::int16_t TotalWinMatches{};

    WIRE_RECORD(DataTournamentMatchesDetailsOfUser, UserId, TotalMatches, TotalBadgesPoints, TotalWinMatches)
};

} // namespace kestrova
