import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// What the chosen ball held.
JokerBoxReward {
    picture: art
    txtReward: text
    anchors.fill: parent

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.step

        Picture { id: art; Layout.preferredWidth: 180; Layout.preferredHeight: 180; Layout.alignment: Qt.AlignHCenter }
        Strong { id: text; color: Theme.gold; wrap: true; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    }
}
