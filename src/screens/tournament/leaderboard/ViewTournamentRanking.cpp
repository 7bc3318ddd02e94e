#include "screens/tournament/leaderboard/ViewTournamentRanking.h"

#include "net/ServerManager.h"
#include "screens/profile/header/ProfileEmblem.h"

namespace kestrova {

QString ViewTournamentRanking::BadgeText(std::optional<int> count)
{
    // A count that the server leaves out is none, as the own row without a record writes it.
    return "x" + QString::number(count.value_or(0));
}

void ViewTournamentRanking::Registration()
{
    ViewBaseUserOrderingScript::Registration();
    selfButton->Clicked.Subscribe(this, &ViewTournamentRanking::OnSelfButtonClicked);
}

void ViewTournamentRanking::SetData(const DataTournamentRankingDetail& data)
{
    _data = data;
    SetUserRanking(data.Ranking);
    rankingText->SetText(QString::number(data.Ranking));
    playerNameText->SetText(Text(data.UserName));
    CheckIfDeletedAccount(data.IsUserDeleted, playerNameText);
    badgesCount->SetText(BadgeText(data.UserBadgeCount));
    playerPointText->SetText(PointText(data.UserPoint));
    viewArma->Show(data.EmblemInfo);
}

// The answer goes to the tournament screen's handler, which opens the team.
void ViewTournamentRanking::OnSelfButtonClicked()
{
    if (_data.UserId)
        ServerManager::Instance()->Send<Opcodes::GetUserTeamDetails>(_data.UserId);
}

} // namespace kestrova
