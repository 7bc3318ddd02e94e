pragma ComponentBehavior: Bound
import QtQuick
import Kestrova.Ui

// One dot for each page; that of the current page is long and lit.
Row {
    id: dots
    property int count: 0
    property int current: 0

    spacing: Theme.step
    height: 18

    Repeater {
        model: dots.count

        Rectangle {
            id: dot
            required property int index
            readonly property bool selected: dot.index === dots.current

            width: dot.selected ? 54 : 18
            height: 18
            radius: 9
            color: dot.selected ? Theme.action : Theme.disabled
            Behavior on width { NumberAnimation { duration: Theme.quick } }
        }
    }
}
