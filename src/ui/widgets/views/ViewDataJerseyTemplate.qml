import QtQuick
import Kestrova.Engine
import Kestrova.Ui

ViewDataJersey {
    imgBaseUniform: base
    imgDesignUniform: design
    imgLogo: logo
    implicitWidth: 480
    implicitHeight: 480

    Picture { id: base; anchors.fill: parent; art: "Jersey-base" }
    Picture { id: design; anchors.fill: parent; placeholder: "Jersey-01"; tint: Theme.line }
    Picture { id: logo; anchors.fill: parent; art: "Jersey-logo"; tint: Theme.action }
}
