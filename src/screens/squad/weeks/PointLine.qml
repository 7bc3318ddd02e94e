import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// One source of a week's points.
Item {
    id: root

    property alias icon: symbol.name
    property alias ink: symbol.color
    readonly property alias label: name
    readonly property alias figure: points

    implicitHeight: 108
    Layout.fillWidth: true

    Divider { width: root.width }
    Icon { id: symbol; width: 108; height: root.height; color: Theme.muted }
    Body { id: name; x: 132; width: points.x - Theme.gap - name.x; height: root.height }
    Strong { id: points; x: root.width - points.width; height: root.height }
}
