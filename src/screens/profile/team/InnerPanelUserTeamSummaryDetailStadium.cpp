/*
 * The card asks for the stadium of the profile's user and draws the answer in a fixed order: the
 * stadium picture, its two masks, then the masks' tints.
 */
#include "screens/profile/team/InnerPanelUserTeamSummaryDetailStadium.h"

#include "foundation/pictures/RemotePicture.h"
#include "net/ServerManager.h"
#include "screens/profile/PanelProfile.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/details/ProfileColorList.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void InnerPanelUserTeamSummaryDetailStadium::Registration()
{
    ProfileDetailsCard::Registration();
    // Every answer of this message redraws the card, whoever asked for it.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetUserStadiumLogoByUserId>(
        this, &InnerPanelUserTeamSummaryDetailStadium::OnStadium);
}

void InnerPanelUserTeamSummaryDetailStadium::OnBtnDetailsClicked()
{
    PanelService::OpenPanel(PanelTypes::Stadium);
}

void InnerPanelUserTeamSummaryDetailStadium::AfterInitialize()
{
    ProfileDetailsCard::AfterInitialize();
    const bool mine = Profile().IsMine();
    // The click opens the stadium panel without naming a user, so only the own profile leads on.
    SetLeadsOn(mine);
    UpdatePanel();
}

void InnerPanelUserTeamSummaryDetailStadium::UpdatePanel()
{
    // The own id comes from the session's identity, another user's from the profile panel.
    const Guid userId = Profile().IsMine() ? UserIdentity::Instance()->UserId() : Profile().ShownUserId();
    ServerManager::Instance()->Send<Opcodes::GetUserStadiumLogoByUserId>(userId,
                                                                         {.whenAllowed = true, .joinAsked = true});
}

// A picture that does not come ends the drawing of this answer.
Task<> InnerPanelUserTeamSummaryDetailStadium::OnStadium(std::optional<DataGetUserStadiumLogo> stadium, ErrorByte error)
{
    if (error || !stadium)
        co_return;
    for (const auto& [picture, url] :
         {std::pair(imgStadium, stadium->Stadiumlogo), std::pair(imgStadiumMaskOne, stadium->MaskOne),
          std::pair(imgStadiumMaskTwo, stadium->MaskTwo)}) {
        // Each picture is awaited before the next starts. If the first mask fails, the stadium
        // picture is already in place, but the second mask and both tints are left out.
        if (!co_await ShowRemotePicture(picture, url, Days(90)))
            co_return;
    }
    // A colour that the list does not know leaves that mask's tint as it was.
    if (const auto colour = ProfileColorList::Find(stadium->ColorOne))
        imgStadiumMaskOne->SetTint(*colour);
    if (const auto colour = ProfileColorList::Find(stadium->ColorTwo))
        imgStadiumMaskTwo->SetTint(*colour);
}

} // namespace kestrova
