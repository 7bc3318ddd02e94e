import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A card of the team-detail tab: a title with a details button over the card's own content. The whole card is a
// button too (`self`), which does what the details button does.
Item {
    id: root

    property alias titleKey: heading.textKey
    property alias self: tap
    property alias details: more
    default property alias content: body.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.padding

    CardButton { id: tap; anchors.fill: parent; text: heading.text; color: Theme.surface }
    ColumnLayout {
        id: column
        x: Theme.padding
        y: Theme.padding
        width: root.width - 2 * Theme.padding
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.step

            Strong { id: heading; Layout.fillWidth: true; shrink: true }
            IconButton { id: more; Layout.preferredWidth: 96; Layout.preferredHeight: 96; icon: "chevron_right"; color: Theme.clear; iconSize: 60; textKey: "TXT_PANEL_PROFILE_CARD_DETAILS" }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: Theme.gap
        }
    }
}
