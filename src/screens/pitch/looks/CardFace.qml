pragma ComponentBehavior: Bound

import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Pitch

// What every card shows: a shirt over a name and a figure, or a ring over the position of an empty place. The looks
// that few cards show at a time are built only while they do.
Item {
    id: root

    required property SquadMember card
    property color accent: Theme.action
    property color plateColor: Theme.text
    property color captionColor: Theme.text
    property string emptyIcon: root.card.editable ? "add" : "remove"
    property alias placeholder: photo.placeholder
    readonly property alias photo: photo
    readonly property alias crest: crest
    readonly property alias nameLabel: marquee
    readonly property alias value: value
    readonly property alias points: points
    readonly property alias rate: rate

    readonly property int plateHeight: 42
    readonly property int rateHeight: Theme.smallSize + 6
    readonly property bool refuses: root.card.look === SquadMember.InvalidDrop
    readonly property bool warns: root.card.look === SquadMember.Warning

    // A card that is scaled down has room for a wider name.
    implicitWidth: Math.min(216, 190 / root.card.scale)
    implicitHeight: plate.y + plate.height + (root.card.showsPoints ? 0 : rate.height)

    Repeater {
        model: root.card.look !== SquadMember.Normal && (root.card.filled || !root.warns) ? 1 : 0

        Rectangle {
            readonly property bool accepts: root.card.look === SquadMember.ValidDrop

            anchors { fill: root; topMargin: -Theme.stroke; bottomMargin: -Theme.stroke }
            radius: Theme.radiusSmall
            // A lighter red would turn brown over the grass.
            color: accepts ? Theme.alpha(Theme.action, 0.4) : Theme.alpha(Qt.darker(Theme.danger, root.warns ? 1.4 : 2.6), 0.8)
            border { width: root.refuses ? Theme.stroke / 2 : Theme.stroke; color: accepts ? Theme.action : Theme.danger }
        }
    }

    Item {
        anchors.fill: parent
        visible: root.card.filled
        opacity: root.refuses ? 0.5 : 1

        Picture { id: photo; x: (root.width - width) / 2; width: 128; height: 128; placeholder: "placeholder-shirt" }
        Picture { id: crest; x: root.width / 2 - 80; y: plate.y - height - 4; width: 40; height: 40; placeholder: "placeholder-crest" }
        Rectangle {
            id: plate
            y: 112
            width: root.width
            height: 2 * root.plateHeight
            radius: Theme.step
            color: Theme.night

            ScrollingTextControllerTemplate {
                id: marquee
                x: Theme.step / 2
                width: plate.width - Theme.step
                height: root.plateHeight
                // In the kit's smallest type a long name is cut short, so that a settled pitch draws nothing.
                still: true
                font.pixelSize: Theme.smallSize
            }
            Rectangle {
                y: root.plateHeight
                width: plate.width
                height: root.plateHeight
                radius: plate.radius
                color: root.plateColor

                // Squares the upper corners; it would show through a dimmed card.
                Rectangle { width: plate.width; height: plate.radius; visible: !root.refuses; color: root.plateColor }
            }
            Figures { id: value; visible: !root.card.showsPoints }
            Figures { id: points; visible: root.card.showsPoints }
        }
        Small {
            id: rate
            y: plate.y + plate.height
            width: root.width
            height: root.rateHeight
            visible: !root.card.showsPoints
            horizontalAlignment: Text.AlignHCenter
            color: Theme.alpha(Theme.text, 0.8)
        }
    }

    Repeater {
        model: root.card.vacant ? 1 : 0

        Item {
            anchors.fill: root
            opacity: root.card.editable && !root.refuses ? 1 : 0.6

            Rectangle {
                id: ring
                x: (root.width - width) / 2
                y: 14
                width: 100
                height: 100
                radius: 50
                scale: root.card.pulse
                color: Theme.alpha(Theme.night, 0.55)
                border { width: Theme.stroke; color: root.card.editable ? root.accent : Theme.muted }

                Icon { anchors.centerIn: parent; name: root.emptyIcon; size: 54; color: ring.border.color }
            }
            // A position's name that is too long for one line takes a second one, rather than being cut.
            Rectangle {
                y: 126
                width: root.width
                height: Math.max(48, caption.implicitHeight + Theme.step / 2)
                radius: Theme.step
                color: Theme.alpha(Theme.night, 0.55)
                border { width: root.warns ? Theme.stroke / 2 : 0; color: Theme.alpha(Theme.text, 0.6) }

                Small {
                    id: caption
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.step / 2; rightMargin: Theme.step / 2 }
                    horizontalAlignment: Text.AlignHCenter
                    wrap: true
                    maximumLineCount: 2
                    lineHeight: 0.9
                    textKey: root.card.captionKey
                    color: root.captionColor
                }
            }
        }
    }

    component Figures: Small {
        y: parent.height / 2
        width: parent.width
        height: parent.height / 2
        horizontalAlignment: Text.AlignHCenter
        color: Theme.night
        font.weight: Font.Bold
    }
}
