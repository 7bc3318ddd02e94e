#pragma once

#include "screens/suggestions/SuggestionPage.h"
#include "screens/suggestions/ViewSuggestedPlayer.h"

namespace kestrova {

/// The page of one position. When the position is full, a further choice takes the place of the page's earliest.
class ViewPlayersForSuggestion : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the cards.
    FIELD(QQuickItem, viewContent)

public:
    void SetData(const SuggestionPage& page);
    PositionType Position() const { return _position; }
    bool HasChosen() const { return !_chosen.isEmpty(); }

private:
    void Swap(ViewSuggestedPlayer& card);

    PositionType _position = PositionType::None;
    /// In the order of choosing.
    QList<ViewSuggestedPlayer*> _chosen;
};

} // namespace kestrova
