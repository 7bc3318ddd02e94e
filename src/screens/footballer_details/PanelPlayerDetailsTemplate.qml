import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

PanelPlayerDetails {
    id: root

    anchors.fill: parent

    Backdrop {}
    ColumnLayout {
        anchors { fill: parent; bottomMargin: root.hasNavbar ? Theme.navbarHeight : 0 }
        spacing: 0

        NavbarTopPlayerDetailsTemplate { Layout.fillWidth: true; Layout.fillHeight: true }
        NavbarBottomPlayerDetailsTemplate { Layout.fillWidth: true }
    }
}
