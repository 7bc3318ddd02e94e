import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FootballerList

ViewFilteredPlayerDetail {
    id: root

    btnGetPlayerDetailPanel: details
    btnChangePlayer: change
    btnAddPlayer: add
    height: 144

    component Action: FilledButton {
        radius: Theme.radiusSmall
        textSize: Theme.bodySize
        padding: 30
        Layout.minimumWidth: 250
        Layout.preferredHeight: 96
    }

    Card { anchors.fill: parent; color: Theme.raised }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.gap }
        spacing: 18

        Picture { visible: root.statusArt !== ""; art: root.statusArt; Layout.preferredWidth: 60; Layout.preferredHeight: 60 }
        Caption { textKey: root.statusKey; shrink: true; color: Theme.text; Layout.fillWidth: true }
        Pill { visible: root.inSquad; icon: "check"; textKey: "TXT_PLAYER_SELECTION_IN_SQUAD"; color: Theme.clear; ink: Theme.action }
        Action { id: details; textKey: "TXT_PLAYER_SELECTION_DETAILS" }
        Action { id: change; textKey: "TXT_PLAYER_SELECTION_CHANGE"; icon: "swap_vert"; color: Theme.action }
        Action { id: add; textKey: "TXT_PLAYER_SELECTION_ADD"; icon: "add"; color: Theme.action }
    }
}
