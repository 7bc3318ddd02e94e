import QtQuick
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogSecondSquadLegend {
    id: root

    OfferFrame {
        closable: true

        Celebration { art: root.campaignActive ? "popup-fuel-card" : "joker-second-squad"; festive: false; implicitHeight: 384 }
        DialogTitle { textKey: root.campaignActive ? "TXT_SECOND_SQUAD_CAMPAIGN_TITLE" : "TXT_SECOND_SQUAD_LEGEND_TITLE" }
        DialogText { textKey: root.campaignActive ? "TXT_SECOND_SQUAD_CAMPAIGN_DESCRIPTION" : "TXT_SECOND_SQUAD_LEGEND_DESCRIPTION" }
    }
}
