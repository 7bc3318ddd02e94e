import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

LevelJourneyItem {
    id: root
    titleText: title
    pointText: points
    rewardContainer: reward
    rewardImage: rewardPicture
    implicitHeight: 132
    Layout.fillWidth: true

    Card {
        anchors.fill: parent
        color: root.titleShadow ? Theme.raised : Theme.surface
        border.color: root.titleShadow ? Theme.action : Theme.clear
        border.width: Theme.stroke

        // The current level's glow, which breathes with the shadow's spread.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: root.titleShadow
            color: Theme.alpha(Theme.action, 0.3 * root.titleShadowSpread)
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            spacing: Theme.gap

            Icon {
                name: root.completed ? "check_circle" : (root.titleShadow ? "stars" : "radio_button_unchecked")
                size: 56
                color: root.completed || root.titleShadow ? Theme.action : Theme.muted
            }
            Strong {
                id: title
                color: root.completed ? Theme.action : Theme.text
                Layout.fillWidth: true
            }
            Item {
                id: reward
                visible: false
                Layout.preferredWidth: 84
                Layout.preferredHeight: 84
                Picture {
                    id: rewardPicture
                    width: 84
                    height: 84
                    placeholder: "placeholder-picture"
                }
            }
            Caption { id: points }
        }
    }
}
