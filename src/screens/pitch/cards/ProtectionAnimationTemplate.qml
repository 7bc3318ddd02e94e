import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Pitch

ProtectionAnimation {
    id: root

    badge: shield
    shine: glow
    anchors.fill: parent

    Rectangle {
        id: glow
        y: root.height - height
        width: root.width
        height: root.height * root.fillAmount
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.info, 0.35)
        border { width: Theme.stroke; color: Theme.info }
    }
    Picture { id: shield; x: root.width / 2 - 90; y: 6; width: 52; height: 52; art: "status_protected" }
}
