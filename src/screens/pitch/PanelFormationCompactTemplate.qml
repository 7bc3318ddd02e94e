import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Pitch

// The eleven and the coach, only to look at: taps reach whatever holds the pitch.
PanelFormation {
    id: root

    type: PanelFormation.Viewer
    tappable: false
    cardScale: Math.max(0.4, Math.min(root.width / 1180, field.rowHeight / (field.cardHeight + Theme.step)))
    implicitWidth: 936
    implicitHeight: 744

    PitchField { id: field; pitch: root; anchors.fill: parent; rowWidth: root.width * 1.04 }
}
