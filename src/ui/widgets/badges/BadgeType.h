/*
 * Lists the badges and gives each one of three colours, which ViewDialogBadge looks up from a
 * badge's id.
 */
#pragma once

namespace kestrova {

// clang-format off
enum class BadgeType
{
    // ViewDialogBadge casts the id to this type, so the order matters: id 3 is Top10, which is
    // green.
    ChampionsLeague, EuropaLeague, TurkeyLeague, Top10, Top100, OctopusPaul, BackboneOfTheDefense, TheEmperor,
    GoalKing, Panther, DareBadge, GoalRain, Maestro, Nine90, CanakkaleIsImpassable, Fox
};
// clang-format on

enum class BadgeColor
{
    Red,
    Green,
    Blue
};

/// An unknown badge is red.
constexpr BadgeColor ColorOf(BadgeType badge)
{
    using enum BadgeType;
    switch (badge) {
    case ChampionsLeague:
    case Top100:
    case BackboneOfTheDefense:
    case GoalKing:
    case DareBadge:
    case GoalRain:
    case Nine90:
        return BadgeColor::Blue;
    case EuropaLeague:
    case Top10:
    case TheEmperor:
    case Panther:
    case CanakkaleIsImpassable:
        return BadgeColor::Green;
    // TurkeyLeague, OctopusPaul, Maestro and Fox also end here.
    default:
        return BadgeColor::Red;
    }
}

} // namespace kestrova
