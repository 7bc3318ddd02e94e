import QtQuick
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

InnerPanelPlayerSeasonlyDetails {
    id: root

    breakdown: points
    implicitHeight: card.y + card.height

    Heading { id: title; y: Theme.step; textKey: "TXT_PLAYER_DETAIL_SEASON" }
    Card {
        id: card
        y: title.y + title.height + Theme.gap
        width: root.width
        height: points.height + 2 * Theme.padding

        ViewPointBreakdownTemplate {
            id: points
            x: Theme.padding
            y: Theme.padding
            width: card.width - 2 * Theme.padding
            totalKey: "TXT_PLAYER_DETAIL_SEASON_TOTAL"
        }
    }
}
