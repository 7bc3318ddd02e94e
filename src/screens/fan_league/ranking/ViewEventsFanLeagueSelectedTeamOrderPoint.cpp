/*
 * Fills a ranking row from a tribune record and reports taps. The event is static and shared by
 * all rows, so a listener subscribes once and learns from the argument which row was tapped.
 */
#include "screens/fan_league/ranking/ViewEventsFanLeagueSelectedTeamOrderPoint.h"

#include "core/Culture.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/sound/SFXManager.h"

namespace kestrova {

void ViewEventsFanLeagueSelectedTeamOrderPoint::Registration()
{
    ViewBaseUserOrderingScript::Registration();
    btnSelf->Clicked.Subscribe(this, [this] {
        SFXManager::ButtonClickSoundAction();
        Selected.Raise(this);
    });
}

void ViewEventsFanLeagueSelectedTeamOrderPoint::SetData(const DataTribuneRanking& data)
{
    // The copy lets whoever receives the tapped row read its tribune through Data().
    _data = data;
    ShowRemotePicture(imgTeamLogo, Text(data.TeamImageUrl), Days(90));
    txtTeamName->SetText(Text(data.Name));
    btnSelf->SetText(Text(data.Name));
    txtNumberOfFans->SetText(QString::number(data.CountOfFans));
    txtAveragePoint->SetText(Culture::Fixed(data.Point, 2));
    SetUserRanking(data.Index);
}

void ViewEventsFanLeagueSelectedTeamOrderPoint::SetUserRanking(int ranking)
{
    ViewBaseUserOrderingScript::SetUserRanking(ranking);
    txtUserRanking->SetText(QString::number(ranking));
}

} // namespace kestrova
