import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// The look of a partner card task: a row with its icon, title and arrow, and under it the description that unfolds.
// `openness` runs from 0 to 1 as it unfolds.
Item {
    id: root

    property bool done: false
    property real openness: 0
    property alias icon: glyph.icon
    property alias titleKey: title.textKey
    property alias descriptionKey: description.textKey
    default property alias details: extras.data
    readonly property alias head: row
    readonly property alias arrow: chevron
    readonly property alias tab: tabPart

    Layout.fillWidth: true
    implicitHeight: row.height + Math.max(0, root.openness) * (tabPart.implicitHeight + Theme.step)
    clip: true

    CardButton {
        id: row
        width: root.width
        height: Theme.rowHeight
        color: Theme.surface
        text: title.text

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
            spacing: Theme.gap

            IconDisc { id: glyph; tone: root.done ? Theme.action : Theme.info; size: Theme.chipHeight + Theme.step }
            Strong { id: title; Layout.fillWidth: true; wrap: true; maximumLineCount: 2 }
            Icon { visible: root.done; name: "check_circle"; size: 60; color: Theme.action }
            Icon { id: chevron; name: "expand_more"; size: 60; color: Theme.muted }
        }
    }
    PanelPartnerCardDescriptionTab {
        id: tabPart

        tapArea: fold
        y: row.height + Theme.step
        width: root.width
        implicitHeight: tabColumn.implicitHeight + 2 * Theme.padding

        Card { anchors.fill: parent; color: Theme.raised; radius: Theme.radius }
        Button { id: fold; anchors.fill: parent; textKey: "TXT_PARTNER_CARD_TASK_FOLD" }
        ColumnLayout {
            id: tabColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
            spacing: Theme.gap

            Paragraph { id: description; rich: true }
            ColumnLayout { id: extras; Layout.fillWidth: true; spacing: Theme.gap; visible: children.length > 0 }
        }
    }
}
