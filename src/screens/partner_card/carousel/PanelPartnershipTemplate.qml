pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// The partner carousel over the whole game: the slide, its bars, its action and the close button.
PanelPartnership {
    id: root

    canvasGroup: group
    buttonClose: close
    actionButton: action
    imageComponent: slide
    dragArea: area
    anchors.fill: parent
    z: 50

    Item {
        id: group
        anchors.fill: parent
        opacity: 0

        Scrim {}
        DragArea { id: area; anchors.fill: parent; axes: Qt.Horizontal }
        ColumnLayout {
            anchors { fill: parent; margins: Theme.edge; topMargin: Theme.headerHeight / 2 }
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                // A bar for each slide, sharing the room beside the close button however many there are.
                RowLayout {
                    id: barRow
                    Layout.fillWidth: true
                    spacing: Math.min(Theme.step, barRow.width / Math.max(1, 2 * root.bars.length))

                    Repeater {
                        model: root.bars.length

                        ProgressBar {
                            required property int index
                            value: root.bars[index] ?? 0
                            color: Theme.text
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                    }
                }
                CloseButton { id: close }
            }
            Picture {
                id: slide
                Layout.fillWidth: true
                Layout.fillHeight: true
                fit: Picture.Contain
                radius: Theme.radius
                placeholder: "placeholder-picture"
            }
            PrimaryButton { id: action; icon: "arrow_forward"; textKey: "TXT_PARTNERSHIP_ACTION" }
        }
    }
}
