/*
 * Holds the fixed table of the league's clubs, from the strongest to the weakest. A club's
 * position in it is its number everywhere else: ids, random seeds, fixtures and strengths all go
 * by it, so reordering the rows would change them all.
 */
#include "devserver/season/Club.h"

namespace kestrova::devserver {

std::span<const Club, ClubCount> Clubs()
{
    using enum KitPattern;
    // Static storage keeps the returned span valid after the call.
    static constexpr Club All[] = {
        {"Kuzeyspor", "KUZ", "#E5484D", "#FFFFFF", Stripes, "star", 10},
        {"Liman FK", "LİM", "#1F4FD8", "#FFC247", Band, "anchor", 10},
        {"Ovaspor", "OVA", "#FFFFFF", "#1B2740", Sleeves, "bird", 9},
        {"Yıldıztepe", "YIL", "#F97C1E", "#1B2233", Stripes, "flame", 8},
        {"Denizkent", "DEN", "#7D1F3F", "#58B7FF", Band, "waves", 8},
        {"Akdağ", "AKD", "#1B2740", "#B8F23D", Sleeves, "bolt", 7},
        {"Çamlıova", "ÇAM", "#0E5C46", "#FFFFFF", Hoops, "pine", 7},
        {"Günyaka", "GÜN", "#FFD23F", "#C22E2E", Sash, "sun", 6},
        {"Surkale", "SUR", "#5B34B0", "#FFFFFF", Halves, "tower", 6},
        {"Poyraz SK", "POY", "#6EC6FF", "#12305E", Sleeves, "sail", 5},
        {"Demirvadi", "DEM", "#3A4252", "#FF6B6B", Sash, "hammer", 5},
        {"Başakyurt", "BAŞ", "#F2E3B3", "#8A5A1C", Hoops, "wheat", 5},
        {"Karlıtepe", "KAR", "#FFFFFF", "#2F7BEA", Sash, "mountain", 4},
        {"Ayışığı FK", "AYI", "#15306B", "#DCE6F7", Plain, "moon", 4},
        {"Mercanköy", "MER", "#FF7A90", "#17324D", Band, "fish", 3},
        {"Taçkapı", "TAÇ", "#B01E2E", "#FFC247", Halves, "crown", 3},
        {"Irmakboyu", "IRM", "#12B5A6", "#FFFFFF", Stripes, "drop", 2},
        {"Zeytinköy", "ZEY", "#6B7F23", "#FFF3C4", Sleeves, "leaf", 2},
        {"Elmastaş", "ELM", "#20242E", "#7FE7F0", Hoops, "gem", 1},
    };
    // The span's extent is fixed at ClubCount, so a table with more or fewer than 19 rows does not
    // compile.
    return All;
}

} // namespace kestrova::devserver
