import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.PartnerCard

// A task of the partner card with its folding description.
PanelPartnerCardButtonBase {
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
