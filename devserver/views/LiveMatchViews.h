#pragma once

#include "devserver/World.h"
#include "protocol/records/SeasonRecords.h"

namespace kestrova::devserver {

// A match of the open week as it stands at the moment asked about, by the season's calendar: the season plays a
// week only when it ends, so until then its score follows the minute of play.
struct LiveMatch
{
    ReceiveDataWeeklyFixtures record;
    int minute = 0; // since the kick-off, 0 before it
    QString homeName;
    QString awayName;
    // The minutes of play at which each side scored the goals of its score.
    std::vector<int> homeGoals;
    std::vector<int> awayGoals;
};

// The open week's matches: as it opens two are over, two are being played, one kicks off in two minutes and the others
// later that day.
std::vector<LiveMatch> LiveMatches(const World& world, const QDateTime& now);

} // namespace kestrova::devserver
