#pragma once

#include "core/Clock.h"
#include "engine/controls/Button.h"
#include "ui/panels/base/BaseButton.h"
#include "ui/panels/base/NavbarElement.h"

namespace kestrova {

/// One button of the bottom bar. It rises a little once the highlight has arrived under it.
class NavbarButton : public BaseButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// NavbarButtonType, for templates.
    enum Kind
    {
        Store = int(NavbarButtonType::Store),
        Missions = int(NavbarButtonType::Missions),
        Home = int(NavbarButtonType::Home),
        Leagues = int(NavbarButtonType::Leagues),
        Tournament = int(NavbarButtonType::Tournament)
    };
    Q_ENUM(Kind)

    static constexpr Seconds MOVING_SPEED = 150ms;
    static constexpr double CURRENT_TARGET_POS = -150;
    static constexpr double OTHER_TARGET_POS = 37.9;

private:
    SETTING(Kind, type, Store)
    SETTING(double, selectedPositionY, 0)
    SETTING(double, deselectedPositionY, 0)
    /// How high the plain label stands over the bottom edge. The selected button's drops out of sight.
    STATE(double, textPosition, TextPosition, OTHER_TARGET_POS)

public:
    NavbarButtonType Type() const { return static_cast<NavbarButtonType>(type); }
    void ButtonAnimation(double textTargetPos, double rtTargetPos);

protected:
    void Registration() override;
    void OnBtnClicked() override;

private:
    void OnPositionChanged(NavbarButtonType selectedType);
};

} // namespace kestrova
