import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FanLeague

PanelFanLeague {
    id: root

    imgHandle: marker
    btnPointStatus: ranking
    btnTribunes: tribunes
    contentInnerPanelPopUpTransform: foot
    contentPanel: content
    bottomPanel: standing
    btnChangeTribune: change
    imgAssistantPanel: assistant
    headerParent: header

    Backdrop {}
    Item { id: header; width: root.width; height: Theme.headerHeight }
    ScreenBody {
        ColumnLayout {
            anchors { fill: parent; topMargin: Theme.step; bottomMargin: Theme.gap }
            spacing: Theme.gap

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: bar.height + Theme.gap

                Segmented {
                    id: bar
                    width: parent.width

                    SegmentButton { id: ranking; textKey: "TXT_FAN_LEAGUE_TAB_RANKING" }
                    SegmentButton { id: tribunes; textKey: "TXT_PANEL_FAN_LEAUGE_INNER_TRIBUNE_PANEL_HEADER_TITLE" }
                }
                Rectangle {
                    id: marker
                    readonly property Item under: root.rankingTab ? ranking : tribunes

                    y: bar.height + Theme.step
                    x: bar.x + marker.under.x + (marker.under.width - marker.width) / 2 + Theme.step
                    width: 96
                    height: Theme.step
                    radius: Theme.step / 2
                    color: Theme.action

                    Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                }
            }
            Item { id: content; Layout.fillWidth: true; Layout.fillHeight: true }
            ColumnLayout {
                id: foot
                spacing: Theme.step
                visible: false
                Layout.fillWidth: true

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Picture { id: assistant; fit: Picture.Contain; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
                    Caption { textKey: "TXT_FAN_LEAGUE_ASSISTANT_HINT"; wrap: true; Layout.fillWidth: true }
                    SmallButton { id: change; icon: "swap_horiz"; textKey: "TXT_PANEL_DIALOG_FAN_LEAGUE_ASISTANT_TRIBUNE_CHANGE" }
                }
                InnerPanelEventsFanLeaguePopUpTemplate { id: standing; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }
            }
        }
    }
}
