/*
 * Adds up the league table afresh from the goals of the weeks played, entering each match once for
 * either side; asking the season for a week's fixtures makes it simulate that week if it has not
 * yet.
 */
#include "devserver/season/Table.h"

namespace kestrova::devserver {

std::array<TableLine, ClubCount> TableOf(const Season& season)
{
    // Every line starts at zero through TableLine's own initialisers.
    std::array<TableLine, ClubCount> table;
    for (int week = 1; week <= season.PlayedWeeks(); ++week) {
        for (const Match& match : season.Fixtures(week)) {
            for (const int side : {match.home, match.away}) {
                const int scored = match.GoalsFor(side);
                const int conceded = match.GoalsFor(match.Opponent(side));
                TableLine& line = table[side];
                ++line.played;
                line.points += scored > conceded ? 3 : scored == conceded ? 1 : 0;
                line.goalsFor += scored;
                line.goalsAgainst += conceded;
            }
        }
    }
    return table;
}

} // namespace kestrova::devserver
