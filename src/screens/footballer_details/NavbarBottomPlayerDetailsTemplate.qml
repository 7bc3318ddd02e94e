import QtQuick
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

NavbarBottomPlayerDetails {
    btnAddPlayer: add
    btnChangePlayer: change
    btnRemoveFromSquad: remove
    implicitHeight: Theme.navbarHeight

    Rectangle { anchors.fill: parent; color: Theme.surface }
    Divider { width: parent.width }
    ButtonRow {
        anchors { fill: parent; leftMargin: Theme.edge; rightMargin: Theme.edge }

        SecondaryButton { id: remove; visible: false; textKey: "TXT_PLAYER_DETAIL_REMOVE"; icon: "person_remove"; ink: Theme.danger }
        PrimaryButton { id: change; visible: false; textKey: "TXT_PLAYER_DETAIL_CHANGE"; icon: "swap_horiz" }
        PrimaryButton { id: add; visible: false; textKey: "TXT_PLAYER_DETAIL_ADD"; icon: "person_add" }
    }
}
