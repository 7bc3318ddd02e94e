import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.PartnerCard

// The legend campaign's task, which also offers the second squad through the card.
PanelPartnerCardButtonLegend {
    id: root

    property alias icon: look.icon
    property alias titleKey: look.titleKey
    property alias descriptionKey: look.descriptionKey
    default property alias details: look.details

    button: look.head
    objArrow: look.arrow
    descriptionTab: look.tab
    Layout.fillWidth: true
    implicitHeight: look.implicitHeight

    PartnerTaskLook { id: look; anchors.fill: parent; done: root.done; openness: root.openness }
}
