#pragma once

namespace kestrova {

/// The kind of popup that an announcement's `Category` asks for.
enum class AnnouncementCategoryTypes
{
    Default,
    Dynamic,
    OctopusPaul,
    WelcomeGift,
    LegendPartnership,
    ProtectionGift,
    LegendGift,
    LuckyBall
};

} // namespace kestrova
