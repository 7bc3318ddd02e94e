import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Settings

PanelPastMyCodes {
    scroll: list
    content: cards
    emptyOBJ: empty
    btnEnterCode: enterCode

    Backdrop {}
    ScreenBody {
        sideMargin: 0

        ScrollColumn {
            id: list
            anchors.fill: parent
            sidePadding: Theme.edge
            startPadding: Theme.gap
            endPadding: Theme.edge
            spacing: Theme.gap

            SecondaryButton { id: enterCode; icon: "confirmation_number"; textKey: "TXT_PAST_CODES_ENTER"; Layout.fillWidth: true }
            ColumnLayout { id: cards; spacing: Theme.gap; Layout.fillWidth: true }
            EmptyState { id: empty; icon: "confirmation_number"; textKey: "TXT_PAST_CODES_EMPTY"; visible: false; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.headerHeight }
        }
    }
}
