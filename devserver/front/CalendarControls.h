#pragma once

#include "devserver/front/Controls.h"
#include <QDateTime>

namespace kestrova::devserver {

// The calendar. A week also ends by itself once its deadline has passed.
class CalendarControls : public Controls
{
public:
    int CurrentWeek() const;
    QDateTime Deadline() const;
    void SetDeadline(const QDateTime& deadline);
    // Plays the open week and pushes WeekEnded.
    void EndWeek();

protected:
    using Controls::Controls;
};

} // namespace kestrova::devserver
