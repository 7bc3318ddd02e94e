#pragma once

#include "devserver/front/Controls.h"
#include <QDateTime>

namespace kestrova::devserver {

// The calendar. A week ends by itself at its deadline, and pushes WeekEnded.
class CalendarControls : public Controls
{
public:
    int CurrentWeek() const;
    QDateTime Deadline() const;
    // Moves the open week's deadline, and tells the signed-in clients with a new initial data. Throws
    // std::runtime_error, with the reason, for one before the week opened or once the season is over.
    void SetDeadline(const QDateTime& deadline);
    // Plays the open week now and pushes WeekEnded, whatever deadline the clients were given.
    void EndWeek();

protected:
    using Controls::Controls;
};

} // namespace kestrova::devserver
