import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Squad

DialogCreateTeamJokerProducts {
    id: root

    contentParent: products
    infoButton: info
    btnClosed: frame.closeButton
    btnBackdrop: frame.backdrop

    DialogFrame {
        id: frame
        title: root.title
        closable: true

        DialogText { visible: root.hasEdits && !root.empty; textKey: "TXT_CREATE_TEAM_SAVE_BEFORE_BUYING"; color: Theme.gold }
        ColumnLayout { id: products; spacing: Theme.step; Layout.topMargin: Theme.step }
        EmptyState { visible: root.empty; icon: "storefront"; textKey: "TXT_CREATE_TEAM_NO_JOKERS"; Layout.fillWidth: true }
        TextButton { id: info; icon: "info_outline"; textKey: "TXT_CREATE_TEAM_JOKER_HELP"; ink: Theme.info; Layout.fillWidth: true }
    }
}
