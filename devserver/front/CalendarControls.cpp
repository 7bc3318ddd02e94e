#include "devserver/front/CalendarControls.h"

#include "devserver/front/ServerCore.h"

namespace kestrova::devserver {

int CalendarControls::CurrentWeek() const
{
    return Core().world.season.CurrentWeek();
}

QDateTime CalendarControls::Deadline() const
{
    return Core().world.season.Deadline(CurrentWeek());
}

void CalendarControls::SetDeadline(const QDateTime& deadline)
{
    Core().world.season.SetDeadline(deadline);
    Core().world.accounts.SetSeason(Core().world.season);
    Core().world.accounts.Save();
    Core().TellDeadline();
    Core().PlayOpenWeekAtDeadline();
}

void CalendarControls::EndWeek()
{
    Core().PlayOpenWeek();
}

} // namespace kestrova::devserver
