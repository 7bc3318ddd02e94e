import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Rankings

NewInnerPanelRanking {
    id: root

    // The arena's first and last week, which the screen shows on the arena tab only.
    readonly property alias dates: weeks

    scroller: list
    iFSearchUsername: search
    myDetails: own
    arenaStartDate: start.label
    arenaEndDate: end.label
    standardLayout: standard
    playerInfo: own
    lockedLayout: locked
    arenaInfoImage: poster
    arenaInfoButton: posterButton
    arenaLockedImage: lockPicture
    lockedText: lockCaption

    ColumnLayout {
        id: standard
        anchors.fill: parent
        spacing: Theme.gap

        SearchField { id: search; placeholderKey: "TXT_RANKING_SEARCH" }
        RowLayout {
            id: weeks
            spacing: Theme.gap
            visible: false

            Pill { id: start; icon: "flag"; Layout.fillWidth: true }
            Pill { id: end; icon: "sports_score"; Layout.fillWidth: true }
        }
        ViewUserRankingMyDetailTemplate { id: own; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }
        ListBox {
            id: list
            spacing: Theme.step
            endPadding: Theme.edge
            emptyIcon: "leaderboard"
            emptyKey: root.searched ? "TXT_RANKING_NO_MATCH" : "TXT_RANKING_EMPTY"
            spins: false
        }
    }
    ColumnLayout {
        id: locked
        anchors.fill: parent
        spacing: Theme.gap
        visible: false

        Button {
            id: posterButton
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            textKey: "TXT_RANKING_ARENA_PARTNER"
            scale: posterButton.pressed ? 0.98 : 1

            Picture { id: poster; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius; placeholder: "placeholder-picture" }
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.surface

            ColumnLayout {
                anchors { fill: parent; margins: Theme.padding }
                spacing: Theme.gap

                Picture { id: lockPicture; Layout.fillWidth: true; Layout.fillHeight: true; fit: Picture.Contain; placeholder: "placeholder-picture" }
                IconDisc { icon: "lock"; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter }
                Paragraph { id: lockCaption; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }
}
