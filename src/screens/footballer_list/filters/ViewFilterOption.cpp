/*
 * Makes a button for one criterion: a click toggles it in the shared filter through Change, and
 * Draw lights the button by asking the criterion whether it is in.
 */
#include "screens/footballer_list/filters/ViewFilterOption.h"

#include "foundation/pictures/RemotePicture.h"
#include "foundation/reference/EnvironmentVariable.h"

namespace kestrova {

void ViewFilterOption::SetCriterion(FilterCriterion criterion)
{
    _criterion = std::move(criterion);
    btnSelf->SetText(_criterion.label);
    // FilterChanged reports later changes only, so the present state is drawn here.
    Draw();
}

void ViewFilterOption::Registration()
{
    FilterControl::Registration();
    btnSelf->Clicked.Subscribe(this, [this] { Change([this](ListFilter& filter) { _criterion.Toggle(filter); }); });
}

void ViewFilterTeam::SetData(const DataTeamOfSuperLeague& club)
{
    SetCriterion(FilterRules::ForClub(club));
    ShowRemotePicture(imgTeamFlag, club.ImageUrl, Days(90));
}

} // namespace kestrova
