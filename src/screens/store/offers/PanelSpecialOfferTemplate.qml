import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// The running offers over the current screen, one card at a time.
PanelSpecialOffer {
    id: root

    buttonClose: close
    buttonBG: ground
    specialOfferParent: holder
    anchors.fill: parent
    z: 2

    Scrim {}
    NavbarCover { screen: root.parent as BasePanel; shown: root.visible }
    Button { id: ground; anchors.fill: parent; textKey: "TXT_CLOSE" }
    Item {
        id: holder
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.edge
        height: childrenRect.height
        scale: root.entrance
    }
    CloseButton {
        id: close
        anchors { bottom: holder.top; right: holder.right; bottomMargin: Theme.step }
    }
}
