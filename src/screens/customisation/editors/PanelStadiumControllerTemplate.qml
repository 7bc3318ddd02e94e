import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

PanelStadiumController {
    id: root
    canvasGroup: content
    stripParent: strips
    m_saveButton: save
    m_mainStadium: stadium
    m_mainStadiumMaskOne: stands
    m_mainStadiumMaskTwo: roof
    stadiumScroller: stadiums
    colorScroller1: standColours
    colorScroller2: roofColours
    // Room kept clear above the save button, where the tutorial's finger points at it.
    property real saveRoom: 0

    Backdrop {}
    ScreenBody {
        sideMargin: 0

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.topMargin: Theme.gap
            anchors.bottomMargin: Theme.edge
            spacing: Theme.gap
            enabled: content.opacity > 0.99

            Card {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.edge
                Layout.rightMargin: Theme.edge
                Layout.fillHeight: true
                Layout.minimumHeight: 300
                Layout.maximumHeight: (content.width - 2 * Theme.edge - 2 * Theme.padding) * 0.6 + 2 * Theme.padding
                color: Theme.surface
                radius: Theme.radiusLarge

                Item {
                    id: preview
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * Theme.padding, (parent.height - 2 * Theme.padding) / 0.6)
                    height: preview.width * 0.6
                    Picture { id: stadium; anchors.fill: parent }
                    Picture { id: stands; anchors.fill: parent }
                    Picture { id: roof; anchors.fill: parent }
                }
            }
            ColumnLayout {
                id: strips
                opacity: 0
                enabled: strips.opacity > 0
                spacing: Theme.gap
                Layout.fillWidth: true

                EditorStripRow {
                    textKey: "TXT_STADIUM_CHOICE"
                    StadiumScrollerTemplate { id: stadiums; Layout.fillWidth: true }
                }
                EditorStripRow {
                    textKey: "TXT_STADIUM_STANDS_COLOUR"
                    ColorScrollerTemplate { id: standColours; Layout.fillWidth: true }
                }
                EditorStripRow {
                    textKey: "TXT_STADIUM_ROOF_COLOUR"
                    ColorScrollerTemplate { id: roofColours; Layout.fillWidth: true }
                }
            }
            PrimaryButton {
                id: save
                textKey: "TXT_SAVE"
                icon: "check"
                Layout.topMargin: root.saveRoom
                Layout.leftMargin: Theme.edge
                Layout.rightMargin: Theme.edge
            }
        }
    }
}
