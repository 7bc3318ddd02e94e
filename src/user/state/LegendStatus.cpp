/*
 * Keeps the stored legend state apart from the tutorial's override, so that lifting the override
 * reveals whatever was stored meanwhile. Each setter notes the visible state, makes its change and
 * lets AnnounceLegendState() compare the two.
 */
#include "user/state/LegendStatus.h"

#include "user/state/SessionWeek.h"

namespace kestrova {

LegendState LegendStatus::LegendState() const
{
    return _tutorialHidesLegend ? LegendState::Default : _legendState;
}

// The parameter's type needs its namespace because the plain name finds the member function here.
void LegendStatus::SetLegendState(kestrova::LegendState state)
{
    // Must be read before the assignment. Under the override both readings are Default, so storing
    // WorldClass then raises no IsLegendStateChanged.
    const auto before = LegendState();
    _legendState = state;
    AnnounceLegendState(before);
}

void LegendStatus::UpdateLegendState()
{
    const auto week = SessionWeek::Instance()->CurrentWeekId();
    if (week && VipWeeks())
        SetLegendState(VipWeeks()->Contains(*week) ? LegendState::WorldClass : LegendState::Default);
}

void LegendStatus::SetTutorialLegendState(bool tutorialState)
{
    const auto before = LegendState();
    _tutorialHidesLegend = tutorialState;
    AnnounceLegendState(before);
}

void LegendStatus::AnnounceLegendState(kestrova::LegendState before)
{
    if (LegendState() != before)
        IsLegendStateChanged.Raise(LegendState());
    LegendLookRequested.Raise(IsLegend());
}

} // namespace kestrova
