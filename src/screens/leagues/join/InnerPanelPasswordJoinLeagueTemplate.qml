import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Leagues

InnerPanelPasswordJoinLeague {
    id: root

    ifPassword: password
    btnJoin: join
    btnClose: close
    btnSelf: backdrop
    z: 2

    Scrim {}
    NavbarCover { screen: root.parent as BasePanel; shown: root.visible }
    Button { id: backdrop; anchors.fill: parent; textKey: "TXT_CLOSE" }
    DialogCard {
        id: card
        anchors.centerIn: parent

        IconDisc { icon: "lock"; tone: Theme.info; Layout.alignment: Qt.AlignHCenter }
        DialogTitle { textKey: "TXT_PANEL_JOIN_LEAGUE_PASSWORD_TITLE" }
        DialogText { textKey: "TXT_PANEL_JOIN_LEAGUE_PASSWORD_DESCRIPTION" }
        PasswordField { id: password; placeholderKey: "TXT_PANEL_CREATE_LEAGUE_PASSWORD_PLACEHOLDER"; Layout.fillWidth: true }
        PrimaryButton { id: join; textKey: "TXT_PANEL_JOIN_LEAGUE_JOIN"; icon: "login" }
    }
    // In the card's corner, as the other dialogs have it, so that it takes no row of its own.
    CloseButton { id: close; anchors { top: card.top; right: card.right; margins: Theme.step } }
}
