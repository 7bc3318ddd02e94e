#include "screens/leagues/rows/LeagueRow.h"

#include "foundation/pictures/RemotePicture.h"

namespace kestrova {

namespace {

/// A colour in HTML notation, or a clear one for a text that is none.
QColor ParseColour(const OptionalText& text)
{
    const QColor colour = text ? QColor::fromString(*text) : QColor();
    return colour.isValid() ? colour : QColor(Qt::transparent);
}

} // namespace

void LeagueRow::ShowLeague(const ReceiveDataMyLeagues& league)
{
    setScale(1);
    txtLeagueName->SetText(league.LeagueName.value_or(QString()));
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
