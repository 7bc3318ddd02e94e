#pragma once

#include "devserver/World.h"
#include "protocol/records/SeasonRecords.h"

namespace kestrova::devserver {

// A match of the open week as it stands at the moment asked about: the season plays a week only when it ends, so
// the match centre's live tab lays the week's matches around now instead.
struct LiveMatch
{
    ReceiveDataWeeklyFixtures record;
    int minute = 0; // of play, 0 before the kick-off
    QString homeName;
    QString awayName;
};

// Two matches are over, two are being played, one kicks off in two minutes and the others later that day.
std::vector<LiveMatch> LiveMatches(const World& world, const QDateTime& now);

} // namespace kestrova::devserver
