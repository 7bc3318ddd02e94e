#include "screens/profile/team/InnerPanelUserTeamSummaryDetailUniform.h"

#include "net/ServerManager.h"
#include "screens/profile/PanelProfile.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

void InnerPanelUserTeamSummaryDetailUniform::Registration()
{
    ProfileSection::Registration();
    for (Button* button : {btnDetails, btnDetailsSelf})
        button->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::Jersey); });
    ServerManager::Instance()->RegisterHandler<Opcodes::GetUserEmblemByUserId>(
        this, &InnerPanelUserTeamSummaryDetailUniform::OnEmblem);
}

void InnerPanelUserTeamSummaryDetailUniform::AfterInitialize()
{
    ProfileSection::AfterInitialize();
    const bool mine = Profile().IsMine();
    btnDetails->SetActive(mine);
    btnDetailsSelf->SetInteractable(mine);
    if (mine)
        emblem->ShowStored(UserManager::Instance()->ArmaDataDetails());
}

void InnerPanelUserTeamSummaryDetailUniform::UpdatePanel()
{
    const Guid userId = Profile().IsMine() ? UserManager::Instance()->UserId() : Profile().ShownUserId();
    ServerManager::Instance()->Send<Opcodes::GetUserEmblemByUserId>(userId);
}

void InnerPanelUserTeamSummaryDetailUniform::OnEmblem(const std::optional<DataGetUserEmblem>& answer, ErrorByte error)
{
    if (!error)
        emblem->Show(answer);
}

} // namespace kestrova
