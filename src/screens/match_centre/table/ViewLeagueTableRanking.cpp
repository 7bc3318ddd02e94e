/*
 * Fills a table row from a club, its numbers and a rank worked out by the caller. Every label is
 * written on each call, so a reused row keeps no text of its former club.
 */
#include "screens/match_centre/table/ViewLeagueTableRanking.h"

#include "foundation/pictures/RemotePicture.h"

namespace kestrova {

void ViewLeagueTableRanking::SetData(const LeagueStanding& standing, int rank)
{
    const auto& [club, details] = standing;
    SetUserRanking(rank);
    txtRankingNo->SetText(QString::number(rank));
    txtTeamName->SetText(Text(club.Name));
    ShowRemotePicture(imgTeamLogo, club.ImageUrl, Days(90));
    txtPlayedMatchesCount->SetText(QString::number(details.PlayedMatchCount));
    // Goals scored come first: 12 for and 7 against show as 12:7.
    txtFa->SetText(Format("{0}:{1}", details.ForGoals, details.AgainstGoals));
    txtAverage->SetText(QString::number(details.Average()));
    txtPoints->SetText(QString::number(details.Points));
}

} // namespace kestrova
