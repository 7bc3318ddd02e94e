import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Predictions

// A part of a prediction card that picks its side when tapped; its children are its look, and its caption names the
// side for the screen reader.
ViewEventsAnimationSeerParts {
    id: root

    default property alias content: tap.data
    property alias textKey: tap.textKey

    btn: tap

    Button {
        id: tap
        anchors.fill: parent
        scale: tap.pressed ? 0.97 : 1
    }
}
