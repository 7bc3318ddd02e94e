#pragma once

namespace kestrova {

/// The buttons of the bottom navigation bar. None of them carries Default.
enum class NavbarButtonType
{
    Store,
    Missions,
    Home,
    Leagues,
    Tournament,
    Default
};

/// A screen that belongs to a button of the bottom navigation bar, which lights up while the screen shows.
class INavbarElement
{
public:
    virtual ~INavbarElement() = default;
    virtual kestrova::NavbarButtonType NavbarButtonType() const = 0;
};

} // namespace kestrova
