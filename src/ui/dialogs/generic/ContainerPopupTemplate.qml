import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

ContainerPopup {
    id: root

    actionButton: action
    implicitHeight: parts.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: parts
        width: root.width
        spacing: Theme.gap

        DialogTitle { visible: root.title !== ""; text: root.title }
        IconDisc { visible: root.icon !== ""; icon: root.icon }
        DialogText { visible: root.description !== ""; text: root.description }
        PrimaryButton { id: action; visible: action.text !== "" }
    }
}
