import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

NavbarTopPlayerDetails {
    id: root

    btnClose: back
    imgPlayer: photo
    txtPosition: position
    txtPlayerName: name
    txtFixtureDetail: fixture
    txtPreferenceRate: rate.label
    txtForm: form.label
    txtValue: price.label
    txtWeek: week
    txtTotalSeasonPoint: points.label
    btnGetPerformanceTab: performance
    btnGetRealLeaguePointTable: table
    contentParent: tabContent

    RowLayout {
        x: Theme.gap
        width: root.width - Theme.gap - Theme.edge
        height: Theme.headerHeight
        spacing: Theme.step

        BackButton { id: back }
        Title { id: position; shrink: true; Layout.fillWidth: true }
        Card {
            visible: week.text !== ""
            implicitWidth: weekRow.width + 2 * Theme.padding
            implicitHeight: Theme.chipHeight
            radius: Theme.chipHeight / 2

            Row {
                id: weekRow
                anchors.centerIn: parent
                spacing: Theme.step

                Caption { textKey: "TXT_PLAYER_DETAIL_WEEK"; height: week.height }
                Body { id: week; font.weight: Font.Bold }
            }
        }
    }
    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.headerHeight - Theme.step }
        spacing: Theme.gap

        ColumnCard {
            Layout.leftMargin: Theme.edge
            Layout.rightMargin: Theme.edge
            padding: 30

            RowLayout {
                spacing: Theme.padding

                Card {
                    implicitWidth: 204
                    implicitHeight: 204
                    color: Theme.raised

                    Picture {
                        id: photo
                        anchors { fill: parent; margins: 18 }
                        placeholder: root.coach ? "placeholder-coach" : "placeholder-shirt"
                    }
                }
                ColumnLayout {
                    spacing: Theme.step

                    Title { id: name; shrink: true; Layout.fillWidth: true }
                    RowLayout {
                        visible: fixture.text !== ""
                        spacing: Theme.step

                        Icon { name: "event"; size: 44; color: Theme.muted }
                        Body { id: fixture; rich: true; wrap: true; color: Theme.muted; Layout.fillWidth: true }
                    }
                }
            }
            Divider {}
            RowLayout {
                spacing: Theme.step

                DetailFigure { id: price; titleKey: "TXT_PLAYER_DETAIL_PRICE"; ink: Theme.action }
                DetailFigure { id: points; titleKey: "TXT_PLAYER_DETAIL_SEASON_POINTS" }
                DetailFigure { id: rate; titleKey: "TXT_PLAYER_DETAIL_PREFERENCE" }
                DetailFigure { id: form; titleKey: "TXT_PLAYER_DETAIL_INDEX" }
            }
        }
        Segmented {
            Layout.leftMargin: Theme.edge
            Layout.rightMargin: Theme.edge

            SegmentButton { id: performance; textKey: "TXT_PLAYER_DETAIL_TAB_PERFORMANCE" }
            SegmentButton { id: table; textKey: "TXT_PLAYER_DETAIL_TAB_LEAGUE_TABLE" }
        }
        Item { id: tabContent; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
