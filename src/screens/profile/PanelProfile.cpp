#include "screens/profile/PanelProfile.h"

#include "foundation/language/Language.h"
#include "net/ServerManager.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void PanelProfile::SetData(const DataUserTeamDetails& data)
{
    _data = data;
    SetIsMine(data.userId && *data.userId == UserIdentity::Instance()->UserId());
}

void PanelProfile::SetState(ProfileState state)
{
    _state = state;
    SetTab(int(state));
    StateChanged.Raise(state);
}

MyObject& PanelProfile::TeamDetailTab() const
{
    return *innerPanelUserTeamDetail;
}

MyObject& PanelProfile::MyProfileTab() const
{
    return *innerPanelMyProfile;
}

void PanelProfile::UpdateProfilInfo()
{
    m_armaPanel->UpdatePanel();
    m_stadiumPanel->UpdatePanel();
}

TitleHeaderView::Data PanelProfile::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_PANEL_PROFILE_HEADER_TITLE")};
}

// A covered screen does not survive here: going back makes it anew, so what the shown step would send is sent at
// every creation.
void PanelProfile::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    UpdateProfilInfo();
    if (IsMine())
        ServerManager::Instance()->Send<Opcodes::GetStadiums>();
    else
        ServerManager::Instance()->Send<Opcodes::GetStadiumByUserId>(_data.userId);
}

} // namespace kestrova
