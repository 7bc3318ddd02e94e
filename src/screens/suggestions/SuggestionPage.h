#pragma once

#include "foundation/formatting/PositionType.h"
#include "protocol/records/SquadRecords.h"

namespace kestrova {

/// The suggested footballers of one position. Each has his `PlayerData`.
struct SuggestionPage
{
    PositionType position = PositionType::None;
    std::vector<DataPlayerSuggestion> players{};
};

using SuggestionPages = std::vector<SuggestionPage>;

/// From the forwards back to the goalkeepers, each in the server's order. Whoever has none of the four positions fits
/// no slot, and is left out.
SuggestionPages GroupByPosition(const std::vector<DataPlayerSuggestion>& suggestions);

} // namespace kestrova
