import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// The sheet of a league's facts: its name, its size and the week in which it started, then what the holder adds.
Item {
    id: root

    default property alias extra: more.data
    readonly property alias name: title
    readonly property alias teams: teamsFact.figure
    readonly property alias startWeek: startFact.figure
    readonly property alias backdrop: scrim
    readonly property alias closeButton: close
    readonly property alias dragArea: drag
    readonly property alias pullDown: pull

    anchors.fill: parent
    z: 2

    Scrim { id: veil; opacity: 1 - Math.min(1, pull.y / Math.max(1, sheet.height)) }
    // The sheet lies in the panel of its league, which lies on the screen.
    NavbarCover { screen: root.parent?.parent as BasePanel; shown: root.visible; color: veil.color; opacity: veil.opacity }
    // Above the bottom bar, which stays over the screens. The whole of it goes down with the finger.
    PullDownPanelAction {
        id: pull

        width: root.width
        height: root.height - Theme.navbarHeight
        defaultAnchoredPos: Qt.point(0, sheet.height + Theme.navbarHeight)

        DragArea {
            id: drag

            anchors.fill: parent
            axes: Qt.Vertical

            Button { id: scrim; anchors.fill: parent; textKey: "TXT_CLOSE" }
            BottomSheet {
                id: sheet

                height: implicitHeight

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    IconDisc { icon: "emoji_events"; tone: Theme.action; size: 104 }
                    Heading { id: title; shrink: true; Layout.fillWidth: true }
                    CloseButton { id: close }
                }
                LeagueFact { id: teamsFact; icon: "groups"; titleKey: "TXT_PANEL_LEAGUE_DETAIL_TEAM_COUNT" }
                LeagueFact { id: startFact; icon: "event"; titleKey: "TXT_PANEL_LEAGUE_DETAIL_START_WEEK" }
                ColumnLayout { id: more; spacing: Theme.gap; Layout.fillWidth: true }
            }
        }
    }
}
