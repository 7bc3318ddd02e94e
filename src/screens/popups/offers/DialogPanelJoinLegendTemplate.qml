import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogPanelJoinLegend {
    btnClose: frame.closeButton
    btnGetLegend: join

    PosterFrame {
        id: frame
        logo.art: "joker-legend"

        DialogTitle { textKey: "TXT_JOIN_LEGEND_TITLE" }
        DialogText { textKey: "TXT_JOIN_LEGEND_DESCRIPTION"; color: Theme.text }
        GoldButton { id: join; textKey: "TXT_JOIN_LEGEND_BUTTON"; Layout.topMargin: Theme.gap }
    }
}
