import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// The main button of a popup, whose face the server may replace with a picture.
Item {
    id: root

    readonly property alias button: action
    readonly property alias face: picture
    property bool pictured: false

    implicitHeight: Theme.buttonHeight
    Layout.fillWidth: true
    Layout.topMargin: Theme.gap

    Picture { id: picture; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius }
    PrimaryButton {
        id: action
        anchors.fill: parent
        color: root.pictured ? Theme.clear : Theme.action
        ink: root.pictured ? Theme.text : Theme.night
    }
}
