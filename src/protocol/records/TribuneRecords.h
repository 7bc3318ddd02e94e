#pragma once

#include "protocol/Record.h"
#include "protocol/records/CustomisationRecords.h"

namespace kestrova {

// Joins the tribune of a club.
struct DataJoinTribuneRequest
{
    Guid TeamId{};

    WIRE_RECORD(DataJoinTribuneRequest, TeamId)
};

// One tribune in the ranking of tribunes.
struct DataTribuneRanking
{
    Guid Id{};
    std::optional<Guid> WeekId{};
    int TeamOptaId{};
    OptionalText Name = QString();
    OptionalText Abbreviation = QString();
    float Point{}; // the average of its fans
    int CountOfFans{};
    int Index{}; // its rank
    OptionalText TeamImageUrl{};

    int CompareTo(const DataTribuneRanking& other) const { return HighestFirst(Point, other.Point); }

    WIRE_RECORD(DataTribuneRanking, Id, WeekId, TeamOptaId, Name, Abbreviation, Point, CountOfFans, Index, TeamImageUrl)
};

// Asks for one page of a tribune's fans.
struct DataTribuneFansRequest
{
    std::optional<Guid> TeamId{}; // the tribune's id, despite the name
    int Page{};                   // counted from 1
    int Size{};
    std::optional<Guid> WeekId{};

    WIRE_RECORD(DataTribuneFansRequest, TeamId, Page, Size, WeekId)
};

// One fan of a tribune. The gap is left for the derived record.
struct DataTribuneFan
{
    Guid Id{};
    Guid UserId{};
    Guid TeamId{};
    int TeamOptaId{};
    OptionalText Username{};
    int Point{};
    bool CanChange{};
    int Ranking{};
    std::optional<DataJersey> Jersey{};
    OptionalText TeamImageUrl{};
    bool isLegend{};
    bool IsUserDeleted{};
    std::optional<DataGetUserEmblem> EmblemInfo{};

    WIRE_RECORD(DataTribuneFan, Id, UserId, TeamId, TeamOptaId, Username, Point, CanChange, Ranking, Jersey,
                TeamImageUrl, isLegend, IsUserDeleted, Gap<2>, EmblemInfo)
};

// The user's own fan row.
struct DataTribuneSelfData : DataTribuneFan
{
    int MaxChangeCountAllowed{};
    int CurrentChangeCount{};

    // Negative when the user has made more changes than are allowed now.
    int RemainingChangeCount() const
    {
        return static_cast<int>(std::int64_t{MaxChangeCountAllowed} - CurrentChangeCount);
    }

    WIRE_RECORD(DataTribuneSelfData, Id, UserId, TeamId, TeamOptaId, Username, Point, CanChange, Ranking, Jersey,
                TeamImageUrl, isLegend, IsUserDeleted, MaxChangeCountAllowed, CurrentChangeCount, EmblemInfo)
};

// One page of a tribune's fans.
struct DataTribuneFansRankingResponse
{
    std::optional<Guid> TribuneId{};
    OptionalList<DataTribuneFan> Fans{std::in_place};
    std::uint32_t CountOfFans{};

    WIRE_RECORD(DataTribuneFansRankingResponse, TribuneId, Fans, CountOfFans)
};

} // namespace kestrova
