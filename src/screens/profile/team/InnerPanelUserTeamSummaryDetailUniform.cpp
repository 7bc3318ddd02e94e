/*
 * The emblem card has two sources: the own profile is drawn at once from the stored details, while
 * UpdatePanel asks the server and the answer arrives in OnEmblem.
 */
#include "screens/profile/team/InnerPanelUserTeamSummaryDetailUniform.h"

#include "net/ServerManager.h"
#include "screens/profile/PanelProfile.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

void InnerPanelUserTeamSummaryDetailUniform::Registration()
{
    ProfileDetailsCard::Registration();
    // Every answer of this message redraws the card, whoever asked for it.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetUserEmblemByUserId>(
        this, &InnerPanelUserTeamSummaryDetailUniform::OnEmblem);
}

void InnerPanelUserTeamSummaryDetailUniform::OnBtnDetailsClicked()
{
    PanelService::OpenPanel(PanelTypes::Jersey);
}

void InnerPanelUserTeamSummaryDetailUniform::AfterInitialize()
{
    ProfileDetailsCard::AfterInitialize();
    const bool mine = Profile().IsMine();
    SetLeadsOn(mine);
    // This draws without a request; for another user's profile nothing is drawn at this step.
    if (mine)
        emblem->ShowStored(UserProfile::Instance()->ArmaDataDetails());
}

void InnerPanelUserTeamSummaryDetailUniform::UpdatePanel()
{
    const Guid userId = Profile().IsMine() ? UserIdentity::Instance()->UserId() : Profile().ShownUserId();
    ServerManager::Instance()->Send<Opcodes::GetUserEmblemByUserId>(userId, {.whenAllowed = true, .joinAsked = true});
}

void InnerPanelUserTeamSummaryDetailUniform::OnEmblem(const std::optional<DataGetUserEmblem>& answer, ErrorByte error)
{
    // A refusal keeps the emblem already shown. An answer without an error is passed on even when
    // it is empty, so the emblem's Show has to accept an empty optional.
    if (!error)
        emblem->Show(answer);
}

} // namespace kestrova
