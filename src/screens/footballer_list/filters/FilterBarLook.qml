import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FootballerList

// Its first row holds only the filter button, at the right of the search field.
FilterBar {
    id: root

    property real maximumPanelHeight
    readonly property bool filtering: root.unfolded === FilterBar.FilterPanel
    readonly property bool ordering: root.unfolded === FilterBar.OrderingPanel

    btnExpandFilters: expandFilters
    btnExpandOptions: expandOptions
    btnFilterClear: clear
    chipContent: chips
    teamContent: teams
    priceContent: prices
    specialContent: specials
    exclusionContent: exclusions
    orderingContent: orderings
    implicitHeight: column.implicitHeight

    component Choices: GridLayout {
        rowSpacing: Theme.step
        columnSpacing: Theme.step
        Layout.fillWidth: true
    }
    component SectionName: Caption { Layout.topMargin: Theme.step }

    ColumnLayout {
        id: column
        width: root.width
        spacing: Theme.gap

        IconButton {
            id: expandFilters
            icon: root.filtering ? "expand_less" : "tune"
            textKey: "TXT_PLAYER_SELECTION_FILTERS"
            radius: Theme.radius
            color: root.filtering ? Theme.line : Theme.surface
            Layout.alignment: Qt.AlignRight

            Badge { x: expandFilters.width - 38; y: -10; visible: root.numberOfFilters > 0; text: root.numberOfFilters; ground: Theme.action }
        }
        RowLayout {
            spacing: Theme.step

            CardButton {
                id: expandOptions
                textKey: "TXT_PLAYER_SELECTION_ORDERING"
                radius: expandOptions.height / 2
                color: root.ordering ? Theme.line : Theme.surface
                implicitWidth: chosen.x + chosen.width + 84
                implicitHeight: Theme.chipHeight

                Icon { x: 26; height: expandOptions.height; name: "sort"; size: 44; color: Theme.muted }
                Small { id: chosen; x: 84; height: expandOptions.height; text: expandOptions.text; font.pixelSize: Theme.captionSize }
                Icon {
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    name: "expand_more"
                    size: 48
                    color: Theme.muted
                    rotation: root.ordering ? 180 : 0

                    Behavior on rotation { NumberAnimation { duration: Theme.quick } }
                }
            }
            // The chips scroll on to the edge of the screen, where they are cut, rather than at the margin.
            ScrollView {
                horizontal: true
                endPadding: Theme.edge
                Layout.fillWidth: true
                Layout.rightMargin: -Theme.edge
                Layout.preferredHeight: Theme.chipHeight

                Row { id: chips; spacing: Theme.step }
            }
        }
        ColumnCard {
            visible: root.ordering
            padding: Theme.gap

            Choices { id: orderings; columns: 2 }
        }
        Card {
            visible: root.filtering
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(sections.contentSize, root.maximumPanelHeight)

            ScrollColumn {
                id: sections
                anchors.fill: parent
                spacing: Theme.step
                sidePadding: Theme.gap
                startPadding: Theme.step
                endPadding: Theme.gap

                RowLayout {
                    Strong { textKey: "TXT_PLAYER_SELECTION_FILTERS"; Layout.fillWidth: true }
                    TextButton { id: clear; textKey: "TXT_PLAYER_SELECTION_CLEAR"; textSize: Theme.captionSize; padding: Theme.step; Layout.preferredHeight: Theme.chipHeight }
                }
                // Four to a row, so that every club's name fits in the kit's smallest type.
                Choices { id: teams; columns: 4 }
                SectionName { textKey: "TXT_PLAYER_SELECTION_ORDER_PRICE" }
                Choices { id: prices; columns: 4 }
                SectionName { textKey: "TXT_PLAYER_SELECTION_SPECIAL" }
                Choices { id: specials; columns: 3 }
                SectionName { textKey: "TXT_PLAYER_SELECTION_AVAILABILITY" }
                Choices { id: exclusions; columns: 2 }
            }
        }
    }
}
