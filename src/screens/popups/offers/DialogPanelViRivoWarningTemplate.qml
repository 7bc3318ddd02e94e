import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogPanelViRivoWarning {
    id: root

    component Step: Item {
        property alias number: disc.text
        property alias textKey: line.textKey

        implicitHeight: Math.max(disc.height, line.implicitHeight)
        Layout.fillWidth: true

        Badge { id: disc; ground: Theme.gold }
        // A fixed width: the frame's column misses a height that changes while it is laying out.
        Paragraph { id: line; x: 72; width: 744; rich: true; color: Theme.text }
    }

    OfferFrame {
        Picture { art: "popup-fuel-card"; Layout.fillWidth: true; Layout.preferredHeight: 288 }
        DialogTitle { textKey: "TXT_PANEL_FUEL_CARD_DIALOG_TITLE"; Layout.bottomMargin: Theme.step }
        Step { number: "1"; textKey: "TXT_PANEL_FUEL_CARD_DIALOG_STEP1" }
        Step { number: "2"; textKey: "TXT_PANEL_FUEL_CARD_DIALOG_STEP2" }
        Step { number: "3"; textKey: "TXT_PANEL_FUEL_CARD_DIALOG_STEP3" }
        Step { number: "4"; textKey: "TXT_PANEL_FUEL_CARD_DIALOG_STEP4" }
        Step { number: "5"; textKey: root.legendCampaignActive ? "TXT_PANEL_FUEL_CARD_DIALOG_STEP5_LEGEND" : "TXT_PANEL_FUEL_CARD_DIALOG_STEP5" }
    }
}
