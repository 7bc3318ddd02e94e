import QtQuick
import Kestrova.Engine
import Kestrova.Session
import Kestrova.Ui

// A stadium at night, between its roof and the touchline boards.
TransitionPanelHandler {
    id: root

    anchors.fill: parent
    textInfo: tip
    background: stadium
    partnerIcon: partner

    InputBlocker { visible: root.blocksInput }

    Item {
        id: stadium

        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.night }

        Item {
            anchors.centerIn: parent
            width: 1080
            height: 2520

            Picture { anchors.fill: parent; art: "curtain-stadium" }
            Picture { x: 414; y: 850; width: 252; height: 294; art: "logo" }

            Figure {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1184
                text: "KESTROVA"
                font.pixelSize: Theme.heroSize
                font.letterSpacing: 6
            }

            BouncingBall { x: 540; y: 1672; playing: root.run && root.visible }
        }
    }

    Picture {
        y: -root.headerShift
        width: root.width
        height: root.moveDistance
        art: "curtain-roof"
        fit: Picture.Stretch

        Row {
            id: partner

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 38 }
            spacing: Theme.step

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "water_drop"; size: 54; color: Theme.info }
            Strong { anchors.verticalCenter: parent.verticalCenter; text: "Pınarbaşı" }
        }
    }

    Picture {
        y: root.height - height + root.bottomShift
        width: root.width
        height: root.moveDistance
        art: "curtain-boards"
        fit: Picture.Stretch

        IconDisc {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            size: 108
            icon: "lightbulb"
            tone: Theme.gold
        }

        Strong {
            id: tip

            x: 2 * Theme.edge
            y: 264
            width: parent.width - 2 * x
            horizontalAlignment: Text.AlignHCenter
            wrap: true
            lineHeight: 1.12
            font.weight: Font.Normal
            onTextChanged: if (root.visible) appearing.restart()

            NumberAnimation { id: appearing; target: tip; property: "opacity"; from: 0.2; to: 1; duration: 400 }
        }
        VersionDisplayTemplate {}
    }
}
