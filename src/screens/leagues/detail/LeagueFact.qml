import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// One fact of a league: an icon, its caption and its value.
RowLayout {
    id: root

    property alias icon: symbol.name
    property alias titleKey: caption.textKey
    readonly property alias figure: value

    spacing: Theme.gap
    Layout.fillWidth: true

    Icon { id: symbol; size: 52; color: Theme.muted }
    Caption { id: caption; Layout.fillWidth: true }
    Strong { id: value; horizontalAlignment: Text.AlignRight; shrink: true; Layout.maximumWidth: 560 }
}
