import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

PanelDropdown {
    id: root
    // The navigation bar lies over the screen, so the sheet stands on it.
    readonly property BasePanel screen: root.parent as BasePanel
    readonly property real floor: root.height - (root.screen && root.screen.hasNavbar ? Theme.navbarHeight : 0)

    optionsContent: rows
    scroll: view
    btnOuter: scrim
    btnCancelSelection: close
    iFFilter: search
    slide: slider
    anchors.fill: parent
    z: 10

    Scrim { id: scrim }
    NavbarCover { screen: root.screen; shown: root.visible; color: scrim.color }

    EnableActionDefaultToTarget {
        id: slider
        width: root.width
        height: root.floor
        backgroundImage: scrim
        startColor: Theme.scrim
        defaultAnchoredPos: Qt.point(0, root.height - sheet.y)

        BottomSheet {
            id: sheet

            RowLayout {
                Layout.topMargin: -Theme.gap
                Heading { textKey: root.titleKey; Layout.fillWidth: true }
                CloseButton { id: close; Layout.rightMargin: -Theme.gap }
            }
            SearchField { id: search; placeholderKey: "TXT_DROPDOWN_SEARCH" }
            Item {
                readonly property real allRows: root.optionCount * (Theme.touch + rows.spacing) - rows.spacing

                implicitHeight: Math.min(root.nothingShown ? Math.max(allRows, empty.height + Theme.edge) : allRows, root.floor * 0.55)
                Layout.fillWidth: true

                ScrollView {
                    id: view
                    anchors.fill: parent
                    Column { id: rows; width: view.width; spacing: Theme.step }
                }
                EmptyState { id: empty; anchors.centerIn: parent; visible: root.nothingShown; icon: "search_off"; textKey: "TXT_DROPDOWN_NOTHING" }
            }
        }
    }
}
