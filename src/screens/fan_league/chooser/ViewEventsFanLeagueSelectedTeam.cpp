/*
 * Shows one club and keeps the selection shared by all cards in a static weak pointer. A tap goes
 * through SetSelectedView, whose event makes each card compare itself with the new selection, so
 * the old card clears itself.
 */
#include "screens/fan_league/chooser/ViewEventsFanLeagueSelectedTeam.h"

#include "foundation/pictures/RemotePicture.h"
#include "foundation/sound/SFXManager.h"

namespace kestrova {

void ViewEventsFanLeagueSelectedTeam::Registration()
{
    BaseView::Registration();
    btnSelf->Clicked.Subscribe(this, &ViewEventsFanLeagueSelectedTeam::OnClicked);
    SelectedViewChanged.Subscribe(this, [this](ViewEventsFanLeagueSelectedTeam* view) { SetChosen(view == this); });
}

void ViewEventsFanLeagueSelectedTeam::SetData(const DataTeamOfSuperLeague& data)
{
    _data = data;
    ShowRemotePicture(imgTeamLogo, Text(data.ImageUrl), Days(90));
    txtTeamName->SetText(Text(data.Name));
    btnSelf->SetText(Text(data.Name));
}

void ViewEventsFanLeagueSelectedTeam::SetSelectedView(ViewEventsFanLeagueSelectedTeam* view)
{
    // Stored before the event, as listeners may read SelectedView() instead of the argument.
    _selectedView = view;
    SelectedViewChanged.Raise(view);
}

void ViewEventsFanLeagueSelectedTeam::OnClicked()
{
    SFXManager::ButtonClickSoundAction();
    // A tap on the selected card passes null, which clears the selection.
    SetSelectedView(_selectedView == this ? nullptr : this);
}

void ViewEventsFanLeagueSelectedTeam::OnDestroy()
{
    // Quietly: the chooser that is going does not need to hear it.
    if (_selectedView == this)
        _selectedView = nullptr;
    BaseView::OnDestroy();
}

} // namespace kestrova
