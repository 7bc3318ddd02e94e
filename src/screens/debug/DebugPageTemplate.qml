import QtQuick
import Kestrova.Session
import Kestrova.Ui
import Kestrova.Screens.Debug

DebugPage {
    anchors.fill: parent
    btnCloseDebug: bar.backButton
    sections: list.column

    Backdrop {}
    PageBar { id: bar; titleKey: "TXT_DEBUG_OPTIONS_TITLE" }
    ScrollColumn {
        id: list
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: version.top }
        sidePadding: Theme.edge
        endPadding: Theme.gap
    }
    VersionDisplayTemplate { id: version }
}
