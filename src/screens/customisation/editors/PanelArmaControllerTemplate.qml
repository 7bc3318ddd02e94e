import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

PanelArmaController {
    id: root
    canvasGroup: content
    stripParent: strips
    m_saveButton: save
    m_mainIcon: icon
    m_mainArma: shape
    m_mainArmaBackground: plate
    spriteScroller: icons
    spriteBackScroller: shapes
    colorScroller1: shapeColours
    colorScroller2: plateColours
    // Room kept clear above the save button, where the tutorial's finger points at it.
    property real saveRoom: 0

    Backdrop {}
    ScreenBody {
        sideMargin: 0

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.topMargin: Theme.gap
            anchors.bottomMargin: Theme.gap
            spacing: Theme.gap
            enabled: content.opacity > 0.99

            // The preview gives way on a short screen.
            Card {
                id: preview
                Layout.alignment: Qt.AlignHCenter
                Layout.fillHeight: true
                Layout.minimumHeight: 240
                Layout.maximumHeight: 380
                Layout.preferredWidth: preview.height
                color: Theme.surface
                radius: Theme.radiusLarge

                Item {
                    anchors { fill: parent; margins: Theme.padding }
                    Picture { id: plate; anchors.fill: parent; art: "crest-plate" }
                    Picture { id: shape; anchors.fill: parent }
                    Picture { id: icon; anchors.fill: parent }
                }
            }
            ColumnLayout {
                id: strips
                opacity: 0
                enabled: strips.opacity > 0
                spacing: Theme.step
                Layout.fillWidth: true

                EditorStripRow { textKey: "TXT_CREST_ICON"; SpriteScrollerTemplate { id: icons; Layout.fillWidth: true } }
                EditorStripRow { textKey: "TXT_CREST_SHAPE"; SpriteScrollerTemplate { id: shapes; Layout.fillWidth: true } }
                EditorStripRow {
                    textKey: "TXT_CREST_SHAPE_COLOUR"
                    ColorScrollerTemplate { id: shapeColours; Layout.fillWidth: true }
                }
                EditorStripRow {
                    textKey: "TXT_CREST_BASE_COLOUR"
                    ColorScrollerTemplate { id: plateColours; Layout.fillWidth: true }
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
