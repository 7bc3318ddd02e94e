import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// The joker box: three balls, one pick, and the keeper who hands over what it held.
PanelJokerBox {
    id: root

    headerParent: header
    balls: [first, second, third]
    btnGetYourReward: reward

    Backdrop {}
    Item { id: header; width: root.width; height: Theme.headerHeight }
    ScreenBody {
        ColumnLayout {
            anchors { fill: parent; margins: Theme.edge }
            spacing: Theme.gap

            // The pick stands in the middle of the room that the keeper leaves.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: pick.implicitHeight

                ColumnLayout {
                    id: pick
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: Theme.gap

                    Title { textKey: root.revealed ? "TXT_JOKER_BOX_REVEALED" : "TXT_JOKER_BOX_TITLE"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
                    // Keeps its room once the reward is known, so that the balls stay where they were.
                    Paragraph { textKey: "TXT_JOKER_BOX_DESCRIPTION"; opacity: root.revealed ? 0 : 1; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; Layout.fillWidth: true }
                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.edge

                        JokerBoxBallTemplate { id: first; green: !root.isFree }
                        JokerBoxBallTemplate { id: second; green: !root.isFree }
                        JokerBoxBallTemplate { id: third; green: !root.isFree }
                    }
                }
            }
            Item {
                clip: true
                Layout.fillWidth: true
                // The keeper's own height; a short screen takes it from him first.
                Layout.preferredHeight: width * 0.75
                Layout.minimumHeight: 0
                // He stands on the button, with no gap between.
                Layout.bottomMargin: -Theme.gap

                // Waits below the balls with his hands up, rises once the reward is known, and stands on the reward
                // button.
                Picture {
                    readonly property real waiting: 0.62

                    art: "joker-box-keeper"
                    width: Math.min(parent.width * 0.75, parent.height)
                    height: width
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - (waiting + (1 - waiting) * root.characterRise) * height
                }
            }
            GoldButton { id: reward; textKey: "TXT_JOKER_BOX_GET_REWARD"; icon: "redeem" }
        }
    }
}
