import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// An icon above its title; hidden until it is given a content.
StoreItemContent {
    id: root

    property int size: 168
    property bool titled: true
    // The lines that the title keeps room for, so that items side by side stand equally tall whatever their names.
    property int titleLines: 1

    icon: picture
    visible: false
    implicitWidth: root.size
    implicitHeight: root.size + (root.titled ? Theme.step + Math.max(caption.implicitHeight, root.titleLines * line.height) : 0)
    Layout.fillWidth: root.titled
    Layout.alignment: Qt.AlignTop

    FontMetrics { id: line; font: caption.font }
    Picture { visible: root.raysBehind; anchors.fill: picture; anchors.margins: -root.size / 4; art: "reward-shine" }
    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: root.size; height: root.size }
    Icon { visible: root.sparkleInFront; anchors.top: picture.top; anchors.right: picture.right; name: "auto_awesome"; size: root.size / 4; color: Theme.text }
    Small {
        id: caption
        visible: root.titled
        y: root.size + Theme.step
        width: root.width
        text: root.title
        wrap: true
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
    }
}
