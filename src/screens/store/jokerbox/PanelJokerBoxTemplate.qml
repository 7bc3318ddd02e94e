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

            Title { textKey: root.revealed ? "TXT_JOKER_BOX_REVEALED" : "TXT_JOKER_BOX_TITLE"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            Paragraph { textKey: "TXT_JOKER_BOX_DESCRIPTION"; visible: !root.revealed; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true
                Layout.topMargin: Theme.edge

                JokerBoxBallTemplate { id: first; green: !root.isFree }
                JokerBoxBallTemplate { id: second; green: !root.isFree }
                JokerBoxBallTemplate { id: third; green: !root.isFree }
            }
            Item {
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.bottomMargin: -Theme.gap

                // Rises from below once the reward is known, and stands on the reward button.
                Picture {
                    art: "joker-box-keeper"
                    width: Math.min(420, parent.height)
                    height: width
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - root.characterRise * height
                }
            }
            GoldButton { id: reward; textKey: "TXT_JOKER_BOX_GET_REWARD"; icon: "redeem" }
        }
    }
}
