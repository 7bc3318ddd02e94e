/*
 * Collects a password and hands it to whoever opened the prompt through PasswordEntered, leaving
 * the join itself to them.
 */
#include "screens/leagues/join/InnerPanelPasswordJoinLeague.h"

#include "screens/leagues/join/PanelJoinLeague.h"

namespace kestrova {

void InnerPanelPasswordJoinLeague::Initialize()
{
    InnerPanel::Initialize();
    FillParent();
    btnJoin->SetInteractable(false);
}

void InnerPanelPasswordJoinLeague::Registration()
{
    InnerPanel::Registration();
    // An empty password cannot be sent with the button, which starts disabled for the same reason.
    ifPassword->Changed.Subscribe(this, [this](const QString& text) { btnJoin->SetInteractable(!text.isEmpty()); });
    ifPassword->Submitted.Subscribe(this, [this] { btnJoin->Click(); });
    btnJoin->Clicked.Subscribe(this, [this] { PasswordEntered.Raise(ifPassword->Text()); });
    btnClose->Clicked.Subscribe(this, &InnerPanelPasswordJoinLeague::Close);
    btnSelf->Clicked.Subscribe(this, &InnerPanelPasswordJoinLeague::Close);
    // A successful join destroys the prompt directly, without BtnCloseClicked, which reports only
    // a dismissal by the user.
    PanelJoinLeague::OnLockLeagueJoined.Subscribe(this, [this] { Destroy(); });
}

void InnerPanelPasswordJoinLeague::Close()
{
    Destroy();
    BtnCloseClicked.Raise();
}

} // namespace kestrova
