import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// One source of a week's points; or, set in under the line above, a share of that line's points that the total
// does not count again.
Item {
    id: root

    property bool isShareOfAbove: false
    property alias icon: symbol.name
    property alias ink: symbol.color
    readonly property alias label: name
    readonly property alias figure: points

    implicitHeight: 108
    Layout.fillWidth: true

    Divider { width: root.width; visible: !root.isShareOfAbove }
    Icon { id: symbol; x: root.isShareOfAbove ? 60 : 0; width: 108; height: root.height; color: Theme.muted }
    Body { id: name; x: symbol.x + 132; width: points.x - Theme.gap - name.x; height: root.height }
    Strong {
        id: points
        x: root.width - points.width
        height: root.height
        color: root.isShareOfAbove ? Theme.muted : Theme.text
    }
}
