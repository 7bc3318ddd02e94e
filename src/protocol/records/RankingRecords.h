#pragma once

#include "protocol/Record.h"
#include "protocol/records/CustomisationRecords.h"

namespace kestrova {

// Asks for a ranking.
struct ReceiveDataRankingDetails
{
    Guid WeekId{};     // the season's id for the general ranking
    int RankingType{}; // 1 general, 3 weekly

    WIRE_RECORD(ReceiveDataRankingDetails, WeekId, RankingType)
};

// One user's row in a ranking.
struct ReceiveDataUserRankingDetails
{
    std::optional<Guid> userId{};
    int userRanking{};
    OptionalText teamName{};
    int userPoint{};
    std::optional<DataJersey> Jersey{};
    bool isLegend{};
    bool IsUserDeleted{};
    std::optional<DataGetUserEmblem> EmblemInfo{};

    int CompareTo(const ReceiveDataUserRankingDetails& other) const { return HighestFirst(userPoint, other.userPoint); }

    WIRE_RECORD(ReceiveDataUserRankingDetails, userId, userRanking, teamName, userPoint, Jersey, isLegend,
                IsUserDeleted, EmblemInfo)
};

// A simpler ranking row; no message carries it.
struct ReceiveDataUserRanking
{
    std::uint8_t id{};
    int sequence{};
    int teamIconId{};
    OptionalText teamName{};
    OptionalText rank{};
    int point{};

    WIRE_RECORD(ReceiveDataUserRanking, id, sequence, teamIconId, teamName, rank, point)
};

} // namespace kestrova
