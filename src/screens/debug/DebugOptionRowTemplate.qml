pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Debug

DebugOptionRow {
    id: root

    Layout.fillWidth: true
    implicitHeight: controls.implicitHeight
    btnAction: action
    toggleValue: onOff
    inputValue: box
    groupChoice: tabs

    ColumnLayout {
        id: controls
        width: root.width
        spacing: Theme.step

        MenuRow { id: action; visible: false; text: root.caption; color: Theme.raised; trailingIcon: "play_arrow" }
        Switch { id: onOff; visible: false; text: root.caption }
        Caption { visible: box.visible || tabs.visible; text: root.caption; Layout.fillWidth: true }
        TextField { id: box; visible: false; ground: Theme.night; font.pixelSize: Theme.bodySize }
        Segmented {
            id: tabs
            visible: false
            color: Theme.night

            Repeater {
                model: root.choices
                Segment {
                    required property string modelData
                    text: modelData
                }
            }
        }
    }
}
