import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile

// A badge of the grid; a tap tells what it is.
ViewBadge {
    id: root

    btnSelf: card
    imgBadge: picture
    txtBadgeTitle: title
    txtBadgePoint: points
    txtLayoutIcon: times
    width: 312
    height: 396

    CardButton { id: card; anchors.fill: parent; text: title.text; color: Theme.surface }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.step

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 180

            Picture {
                id: picture
                anchors.centerIn: parent
                width: 180
                height: 180
                placeholder: "placeholder-picture"
                grey: !root.owned
                opacity: root.owned ? 1 : 0.45
            }
            Badge { id: times; anchors.right: parent.right; anchors.top: parent.top; visible: root.timesShown; ground: Theme.gold }
        }
        Strong { id: title; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; maximumLineCount: 2; wrap: true }
        Caption { id: points; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; shrink: true }
    }
}
