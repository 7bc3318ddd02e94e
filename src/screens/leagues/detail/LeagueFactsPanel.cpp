/*
 * Runs the sliding sheet with a league's facts. The close button, a tap on btnSelf and a long
 * enough pull all end in Close(), which raises Closed and then destroys the sheet. The two derived
 * sheets keep a copy of their record, hand the common part to ShowFacts() and fill in their own
 * label.
 */
#include "screens/leagues/detail/LeagueFactsPanel.h"

#include "core/Culture.h"
#include "foundation/sound/SFXManager.h"

namespace kestrova {

void LeagueFactsPanel::Initialize()
{
    InnerPanel::Initialize();
    FillParent();
}

void LeagueFactsPanel::Registration()
{
    InnerPanel::Registration();
    btnSelf->Clicked.Subscribe(this, &LeagueFactsPanel::Close);
    btnClose->Clicked.Subscribe(this, &LeagueFactsPanel::Close);
    dragArea->DragBegan.Subscribe(this, [this] {
        // A spring-back still running would move the sheet against the finger. The position at
        // this moment is the base to which FollowPull() adds the offset, so a sheet caught halfway
        // does not jump.
        _settle.Kill();
        _pullBeganAt = pullDownPanelAction->y();
    });
    dragArea->Dragged.Subscribe(this, &LeagueFactsPanel::FollowPull);
    dragArea->DragEnded.Subscribe(this, &LeagueFactsPanel::EndPull);
    pullDownPanelAction->InnerPanelClosed.Subscribe(this, &LeagueFactsPanel::Close);
}

void LeagueFactsPanel::FollowPull(const DragGesture& gesture)
{
    // Down only: the sheet already stands on the bottom bar.
    pullDownPanelAction->setY(std::max(0.0, _pullBeganAt + gesture.Offset().y()));
}

// With a default position of 800 the limit is 200: let go at 201 the sheet closes, at 200 it
// glides back to 0.
void LeagueFactsPanel::EndPull()
{
    // A quarter of the way out is a clear wish to close; less springs back.
    if (pullDownPanelAction->y() > pullDownPanelAction->DefaultAnchoredPos().y() / 4)
        pullDownPanelAction->DeActivateAction();
    else
        _settle = Tween::MoveY(pullDownPanelAction, 0, 200ms);
}

void LeagueFactsPanel::ShowFacts(const ReceiveDataBaseLeaguePointDetail& facts)
{
    txtLeagueName->SetText(Text(facts.LeagueName));
    txtNumberOfTeam->SetText(QString::number(facts.NumberOfTeam));
    // The day alone: the time of the week's deadline means nothing here.
    txtStartWeek->SetText(facts.StartWeek.ToQDateTime().date().toString("dd-MM-yyyy"));
}

void LeagueFactsPanel::Close()
{
    SFXManager::ButtonClickSoundAction();
    Closed.Raise();
    Destroy();
}

void InnerPanelLeaguePointDetail::SetData(const ReceiveDataLeaguePointDetail& data)
{
    _data = data;
    ShowFacts(data);
    txtLeaguePoint->SetText(Culture::Number(data.LeaguePoint));
}

void InnerPanelOtherLeaguePointDetail::Registration()
{
    LeagueFactsPanel::Registration();
    btnLeaveLeague->Clicked.Subscribe(this, [this] {
        SFXManager::ButtonClickSoundAction();
        // The event goes out first, because Close() destroys the sheet that owns it.
        LeaveLeague.Raise();
        Close();
    });
}

void InnerPanelOtherLeaguePointDetail::SetData(const ReceiveDataOtherLeaguePointDetail& data)
{
    _data = data;
    ShowFacts(data);
    txtLeagueDetail->SetText(Text(data.LeagueDetail));
}

} // namespace kestrova
