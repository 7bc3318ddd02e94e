import QtQuick
import Kestrova.Ui

// A short fact in a capsule, such as a countdown or a state.
Rectangle {
    id: root

    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias icon: symbol.name
    property color ink: Theme.inkOn(root.color)
    // For a FIELD(Label, ...).
    readonly property alias label: caption

    implicitWidth: caption.x + caption.implicitWidth + 30
    implicitHeight: 76
    radius: root.height / 2
    color: Theme.raised

    Icon { id: symbol; x: 26; height: root.height; size: 44; color: root.ink }
    Small {
        id: caption
        x: root.icon === "" ? 30 : 84
        width: root.width - caption.x - 30
        height: root.height
        horizontalAlignment: Text.AlignHCenter
        shrink: true
        color: root.ink
        font.pixelSize: Theme.captionSize
        font.weight: Font.Bold
    }
}
