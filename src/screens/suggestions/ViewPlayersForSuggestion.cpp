/*
 * Makes a card for each suggested player of a position and keeps the chosen ones in order of
 * selection. When a card reports a selection error, the earliest choice gives up its place.
 */
#include "screens/suggestions/ViewPlayersForSuggestion.h"

namespace kestrova {

void ViewPlayersForSuggestion::SetData(const SuggestionPage& page)
{
    _position = page.position;
    for (const DataPlayerSuggestion& suggestion : page.players) {
        auto* card = Templates::Instance()->Create<ViewSuggestedPlayer>(viewContent);
        card->SetData(suggestion);
        card->onSelected.Subscribe(this, [this, card] { _chosen.append(card); });
        card->onDeselected.Subscribe(this, [this, card] { _chosen.removeOne(card); });
        card->onSelectError.Subscribe(this, [this, card] { Swap(*card); });
    }
}

void ViewPlayersForSuggestion::Swap(ViewSuggestedPlayer& card)
{
    if (_chosen.isEmpty())
        return;
    ViewSuggestedPlayer* earliest = _chosen.first();
    earliest->LeaveSquad();
    // If the new card still cannot join, the earlier player is put back.
    if (!card.JoinSquad())
        earliest->JoinSquad();
}

} // namespace kestrova
