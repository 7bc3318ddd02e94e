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

            Title { textKey: "TXT_JOKER_BOX_TITLE"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            Paragraph { textKey: "TXT_JOKER_BOX_DESCRIPTION"; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Picture {
                    art: "joker-box-keeper"
                    width: 420
                    height: 420
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - (0.2 + 0.8 * root.characterRise) * height
                    opacity: root.characterRise
                }
                RowLayout {
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.edge }
                    spacing: Theme.gap

                    JokerBoxBallTemplate { id: first; green: !root.isFree }
                    JokerBoxBallTemplate { id: second; green: !root.isFree }
                    JokerBoxBallTemplate { id: third; green: !root.isFree }
                }
            }
            GoldButton { id: reward; textKey: "TXT_JOKER_BOX_GET_REWARD"; icon: "redeem" }
        }
    }
}
