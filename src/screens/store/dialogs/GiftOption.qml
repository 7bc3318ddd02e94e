import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// One joker, or a pair, that a gift lets the player choose.
CardButton {
    id: option

    property string art
    property string secondArt

    Layout.fillWidth: true
    Layout.preferredHeight: 300
    color: Theme.surface

    ColumnLayout {
        anchors { fill: parent; margins: Theme.step }
        spacing: Theme.step

        Row {
            spacing: -Theme.gap
            Layout.alignment: Qt.AlignHCenter

            Picture { art: option.art; width: 150; height: 150 }
            Picture { visible: option.secondArt !== ""; art: option.secondArt; width: 150; height: 150 }
        }
        Small {
            text: option.text
            wrap: true
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            color: option.selected ? Theme.gold : Theme.text
            Layout.fillWidth: true
        }
    }
}
