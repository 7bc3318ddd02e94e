#include "screens/leagues/rows/LeagueRow.h"

#include "engine/controls/RichText.h"
#include "foundation/pictures/RemotePicture.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

/// A colour in HTML notation, or a clear one for a text that is none.
QColor ParseColour(const OptionalText& text)
{
    return ColourFromText(text).value_or(QColor(Qt::transparent));
}

} // namespace

void LeagueRow::ShowLeague(const ReceiveDataMyLeagues& league)
{
    setScale(1);
    // A league just created comes with its name as typed; the server keeps it without the spaces around it.
    txtLeagueName->SetText(league.LeagueName.value_or(QString()).trimmed());
    txtNumberOfTeamsInLeague->SetText(QString::number(league.NumberOfTeamInLeague));
    txtAveragePoint->SetText(QString::number(league.AveragePoint));
    imgLock->setVisible(league.HasPassword);

    // The look of the last league that this cell showed goes first, and so does a logo still on its way.
    SetSponsored(false);
    SetGroundColor(Qt::transparent);
    SetTitleColor(Qt::transparent);
    SetArrowColor(Qt::transparent);
    ClearRemotePicture(imgIconMySponsoredLeague);
    imgIconMySponsoredLeague->setVisible(false);
    if (league.MySponsoredLeague)
        DrawMySponsoredLeague(*league.MySponsoredLeague);
}

PanelTask LeagueRow::OpenStandings(const ReceiveDataMyLeagues& league, bool isMember, int ranking,
                                   bool hasPassword) const
{
    ReceiveDataLeagueDetail detail;
    detail.leagueName = league.LeagueName;
    detail.leagueDetail = league.LeagueDetail;
    detail.username = UserProfile::Instance()->AccountDetails().Username();
    detail.userPoint = 0;
    detail.userRanking = ranking;
    detail.hasPassword = hasPassword;
    detail.isUserInThisLeague = isMember;
    detail.isUserOwnerOfTheLeague = league.OwnerId == UserIdentity::Instance()->UserId();
    detail.numberOfTeams = league.NumberOfTeamInLeague;
    detail.startWeek = league.StartWeek;
    return PanelService::OpenPanel(
        PanelTypes::LeagueDetail,
        PanelLeagueDetailProvider::Data{
            .id = league.Id, .leagueDetail = detail, .state = State(), .mySponsoredLeague = league.MySponsoredLeague});
}

void LeagueRow::DrawMySponsoredLeague(const MySponsoredLeague& sponsor)
{
    ShowRemotePicture(imgIconMySponsoredLeague, sponsor.LogoUrl, Days(30));
    imgIconMySponsoredLeague->setVisible(true);
    SetSponsored(true);
    SetGroundColor(ParseColour(sponsor.BGColor));
    SetTitleColor(ParseColour(sponsor.FontTitleColor));
    SetArrowColor(ParseColour(sponsor.ArrowColor));
}

} // namespace kestrova
