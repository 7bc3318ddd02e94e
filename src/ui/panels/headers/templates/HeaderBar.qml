import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The row of a header: the back button, the title, this item's children and the information button.
RowLayout {
    id: bar

    default property alias items: trailing.data
    property alias title: heading.text
    property alias titleKey: heading.textKey
    readonly property alias titleLabel: heading
    readonly property alias backButton: back
    readonly property alias infoButton: info

    anchors.fill: parent
    anchors.leftMargin: back.visible ? Theme.gap : Theme.edge
    anchors.rightMargin: info.visible ? Theme.gap : Theme.edge
    spacing: Theme.step

    BackButton { id: back }
    Title { id: heading; shrink: true; Layout.fillWidth: true }
    RowLayout { id: trailing; Layout.fillWidth: false }
    IconButton { id: info; icon: "info_outline"; textKey: "TXT_HEADER_INFO"; color: Theme.clear; ink: Theme.muted }
}
