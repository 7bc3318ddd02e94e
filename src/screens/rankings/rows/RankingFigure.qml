import QtQuick
import Kestrova.Ui

// A figure of the own row under its caption.
Item {
    id: root

    property alias titleKey: caption.textKey
    property alias ink: number.color
    readonly property alias figure: number

    width: 180
    height: parent.height

    Caption { id: caption; y: Theme.gap; width: root.width; horizontalAlignment: Text.AlignRight; shrink: true }
    Heading { id: number; y: caption.y + caption.height; width: root.width; height: 72; horizontalAlignment: Text.AlignRight; shrink: true }
}
