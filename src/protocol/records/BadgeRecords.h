#pragma once

#include "protocol/Record.h"

namespace kestrova {

// One badge, and how often the user has earned it.
struct DataBadge
{
    std::uint8_t Id{};
    std::uint8_t Point{};
    std::uint8_t OwnedCount{};
    OptionalText Url{};

    WIRE_RECORD(DataBadge, Id, Point, OwnedCount, Url)
};

// A badge as the badge screen and its dialog show it. It never travels.
struct ReceiveDataBadgeView
{
    bool IsBadgeOwned{};
    std::uint8_t BadgeId{};
    std::uint8_t BadgePoint{};
    int TotalNumberOfThisBadge{};
    OptionalText Url{};

    static ReceiveDataBadgeView From(const DataBadge& badge)
    {
        return {badge.OwnedCount != 0, badge.Id, badge.Point, badge.OwnedCount, badge.Url};
    }
};

// A user's badges of a season or a week.
struct ReceiveDataBadge
{
    std::uint8_t TotalNumberOfBadges{};
    std::uint8_t NumberOfOwnedBadges{};
    std::uint16_t TotalPoint{};
    OptionalList<DataBadge> Badges{std::in_place};
    Guid UserId{};
    std::optional<Guid> WeekId{};

    WIRE_RECORD(ReceiveDataBadge, TotalNumberOfBadges, NumberOfOwnedBadges, TotalPoint, Badges, UserId, WeekId)
};

// A badge newly earned.
struct ReceiveDataDialogBadge
{
    std::int16_t BadgeId{};
    int BadgeCount{};
    OptionalText Url{};

    WIRE_RECORD(ReceiveDataDialogBadge, BadgeId, BadgeCount, Url)
};

} // namespace kestrova
