import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

DialogPanelStoreProductTooltip {
    id: root

    iconsParent: icons

    OkayFrame {
        icon: ""
        title: ""
        description: ""

        DialogTitle { text: root.title; color: root.titleColor; Layout.leftMargin: Theme.edge; Layout.rightMargin: Theme.edge }
        Row { id: icons; Layout.alignment: Qt.AlignHCenter }
        DialogText { visible: root.description !== ""; text: root.description }
    }
}
