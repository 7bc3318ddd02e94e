/*
 * Draws the match and the points of the week whose cell was selected last. The cell arrives
 * through the static SelectedViewChanged event; its footballer or coach record goes to the
 * breakdown table, and its two teams go as Sides to DrawMatch, which fills the labels and then
 * settles the match state.
 */
#include "screens/footballer_details/weeks/ViewPlayerWeeklyPointDetails.h"

#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/time/KickOff.h"
#include "screens/footballer_details/weeks/ViewPlayerWeeklyPointSelection.h"

namespace kestrova {

void ViewPlayerWeeklyPointDetails::Registration()
{
    BaseView::Registration();
    ViewPlayerWeeklyPointSelection::SelectedViewChanged.Subscribe(this,
                                                                  &ViewPlayerWeeklyPointDetails::OnSelectedViewChanged);
}

// SetSelectedView raises this with the address of an existing cell, and dropping a selection
// raises nothing, so the cell is read without a null test. A cell without a breakdown leaves the
// former drawing in place.
void ViewPlayerWeeklyPointDetails::OnSelectedViewChanged(const ViewPlayerWeeklyPointSelection* cell)
{
    if (cell->PlayerData)
        SetPlayerData(*cell->PlayerData);
    else if (cell->CoachData)
        SetCoachData(*cell->CoachData);
}

void ViewPlayerWeeklyPointDetails::SetPlayerData(const ReceiveDataPlayerWeeklyPointDetails& data)
{
    breakdown->Draw(data);
    DrawMatch({data.homeTeamName, data.homeTeamScore, data.TeamHomeUrl},
              {data.awayTeamName, data.awayTeamScore, data.TeamAwayUrl}, data.matchDate);
}

void ViewPlayerWeeklyPointDetails::SetCoachData(const ReceiveDataCoachWeeklyPointDetails& data)
{
    breakdown->Draw(data);
    DrawMatch({data.HomeTeamName, data.HomeTeamScore, data.TeamHomeUrl},
              {data.AwayTeamName, data.AwayTeamScore, data.TeamAwayUrl}, data.MatchDate);
}

// A date still ahead wins over an empty opponent. Without a date the match is taken as begun, so
// only Bye or Scored remain.
void ViewPlayerWeeklyPointDetails::DrawMatch(const Side& home, const Side& away, std::optional<DateTime> date)
{
    txtHomeTeamName->SetText(Text(home.name));
    txtHomeTeamScore->SetText(QString::number(home.score));
    ShowRemotePicture(imgHomeTeamLogo, home.logoUrl, Days(90));
    txtAwayTeamName->SetText(Text(away.name));
    txtAwayTeamScore->SetText(QString::number(away.score));
    ShowRemotePicture(imgAwayTeamLogo, away.logoUrl, Days(90));

    // The week's records carry no word that the match ended: its kick-off on the server's clock decides.
    if (date && !HasKickedOff(date, false))
        return DrawKickOff(*date);
    // The server marks a bye with an empty opponent; a missing name is not one.
    SetCurrentMatchState(away.name && away.name->isEmpty() ? Bye : Scored);
}

void ViewPlayerWeeklyPointDetails::DrawKickOff(DateTime date)
{
    // Day, month and hour all come from the local time, as the conversion can cross midnight:
    // 22:30 UTC on 31 August is 00:30 on 1 September at UTC+2, which takes TXT_MONTH_9.
    const QDateTime local = date.ToQDateTime().toLocalTime();
    const QString month = Language::GetValue(Format("TXT_MONTH_{0}", local.date().month()));
    txtMatchDateMonthDay->SetText(Format("{0} {1}", local.date().day(), month));
    txtMatchDateHour->SetText(local.toString("HH:mm"));
    SetCurrentMatchState(Upcoming);
}

} // namespace kestrova
