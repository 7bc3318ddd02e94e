/*
 * Sorts the suggestions into one page per position. The service's position list sets the order of
 * the pages.
 */
#include "screens/suggestions/SuggestionPage.h"

#include "game/squad/FootballerPlayerForSuggestionService.h"

namespace kestrova {

SuggestionPages GroupByPosition(const std::vector<DataPlayerSuggestion>& suggestions)
{
    SuggestionPages pages;
    for (const PositionType position : FootballerPlayerForSuggestionService::GetPriortyPositionTypes()) {
        SuggestionPage page{position};
        std::ranges::copy_if(suggestions, std::back_inserter(page.players), [&](const DataPlayerSuggestion& it) {
            // A suggestion without player data is dropped here, so readers of a page may rely on
            // it.
            return it.PlayerData && PositionFromText(Text(it.PlayerData->positionType)) == position;
        });
        // Positions without players get no page, so the result can be empty.
        if (!page.players.empty())
            pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace kestrova
