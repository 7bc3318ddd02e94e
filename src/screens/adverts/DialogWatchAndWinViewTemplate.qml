import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Adverts
import Kestrova.Ui

DialogWatchAndWinView {
    id: root

    btnWatchAd: watch
    btnBuyKpass: buy
    btnClose: frame.closeButton

    DialogFrame {
        id: frame
        closable: true

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 264

            Picture { anchors.centerIn: parent; width: 384; height: 384; art: "reward-shine" }
            Picture { anchors.centerIn: parent; width: 240; height: 240; art: "reward-budget" }
        }
        DialogTitle { text: root.title }
        DialogText { text: root.description }
        ColumnCard {
            spacing: Theme.step

            Body { text: root.dailyLimit; Layout.fillWidth: true }
            ProgressBar { value: root.dailyShare }
            Body { text: root.weeklyLimit; Layout.fillWidth: true; Layout.topMargin: Theme.step }
            ProgressBar { value: root.weeklyShare }
        }
        PrimaryButton { id: watch; icon: "play_circle" }
        ColumnCard {
            visible: root.kPassActive
            color: Theme.alpha(Theme.gold, 0.1)
            border.color: Theme.gold
            border.width: Theme.stroke / 2
            Layout.topMargin: Theme.step

            RowLayout {
                spacing: Theme.gap

                Picture { art: "joker-pass"; Layout.preferredWidth: 144; Layout.preferredHeight: 144 }
                ColumnLayout {
                    spacing: Theme.step / 2

                    Strong { textKey: "PRODUCT_PASS_NAME"; color: Theme.gold }
                    Paragraph { text: root.kPassDescription; font.pixelSize: Theme.captionSize }
                }
            }
            GoldButton { id: buy; Layout.preferredHeight: Theme.touch }
        }
    }
}
