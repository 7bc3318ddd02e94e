/*
 * Fills a ranking row from one server record and asks the server for that user's team when the row
 * is tapped. SetData keeps the record, because the tap handler later reads its userId, and resets
 * the emblem to the default before the user's own is laid over it. The same row can therefore be
 * filled again for another user.
 */
#include "screens/rankings/rows/ViewUserRankingDetail.h"

#include "foundation/pictures/RemotePicture.h"
#include "net/ServerManager.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "user/details/ProfileColorList.h"

namespace kestrova {

void ViewUserRankingDetail::Registration()
{
    ViewBaseUserOrderingScript::Registration();
    // The button is an optional field, so a row without one subscribes nothing here.
    if (userRankingButton)
        userRankingButton->Clicked.Subscribe(this, &ViewUserRankingDetail::OnBtnClicked);
}

void ViewUserRankingDetail::SetData(const ReceiveDataUserRankingDetails& data)
{
    _data = data;
    SetTeamName(Text(data.teamName));
    CheckIfDeletedAccount(data.IsUserDeleted, txtTeamName);
    SetUserPoint(data.userPoint);
    SetUserRanking(data.userRanking);
    SetLegend(data.isLegend);

    // A recycled row must not keep the previous user's emblem; clearing a picture also drops a load for him.
    ShowDefaultEmblem();
    if (data.EmblemInfo)
        ShowEmblem(*data.EmblemInfo);
}

void ViewUserRankingDetail::SetUserRanking(int ranking)
{
    ViewBaseUserOrderingScript::SetUserRanking(ranking);
    txtUserRanking->SetText(QString::number(ranking));
}

void ViewUserRankingDetail::ShowDefaultEmblem()
{
    ClearRemotePicture(imgArma);
    ClearRemotePicture(imgArmaFront);
    // The back takes the last colour but one and the front the last, so the palette must hold at
    // least two.
    imgArmaBack->SetTint(ProfileColorList::colors.rbegin()[1]);
    imgArmaFront->SetTint(ProfileColorList::colors.back());
}

void ViewUserRankingDetail::ShowEmblem(const DataGetUserEmblem& emblem)
{
    // A lookup that yields no colour leaves the default tint from ShowDefaultEmblem in place.
    if (const auto colour = ProfileColorList::FindOrLast(emblem.IconColor))
        imgArmaFront->SetTint(*colour);
    if (const auto colour = ProfileColorList::FindOrLast(emblem.BackgroundColor))
        imgArmaBack->SetTint(*colour);
    ShowRemotePicture(imgArma, emblem.Icon, Days(90));
    ShowRemotePicture(imgArmaFront, emblem.Background, Days(90));
}

void ViewUserRankingDetail::OpenOwnTeamDetails()
{
    PanelTeamDetailsProvider::Open(PanelProfileProvider::OwnTeamDetails());
}

void ViewUserRankingDetail::OnBtnClicked()
{
    ServerManager::Instance()->Send<Opcodes::GetUserTeamDetails>(_data.userId);
}

} // namespace kestrova
