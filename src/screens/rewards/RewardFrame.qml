import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Rewards
import Kestrova.Ui

// The look of a RewardDialog. `texts` go under the prize, and `actions` under the button.
DialogFrame {
    id: frame

    readonly property RewardDialog reward: frame.parent as RewardDialog
    property alias art: prize.art
    property alias texts: textColumn.data
    property alias actions: actionColumn.data
    readonly property alias okButton: ok
    readonly property alias ball: ballItem

    items: [
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 432

            Picture { anchors.centerIn: parent; width: 540; height: 540; art: "reward-shine"; scale: frame.reward.prize }
            Picture { id: prize; anchors.centerIn: parent; width: 336; height: 336; scale: frame.reward.prize }
            Item {
                id: ballItem
                anchors.centerIn: parent
                anchors.verticalCenterOffset: (textColumn.height + actionColumn.height) / 2
                width: 600
                height: 600

                Picture { anchors.fill: parent; art: "reward-shine" }
                Picture { anchors.centerIn: parent; width: 360; height: 360; art: "reward-ball" }
            }
            Confetti { anchors.centerIn: parent; progress: frame.reward.confetti }
        },
        ColumnLayout { id: textColumn; spacing: Theme.gap; opacity: frame.reward.prize },
        ColumnLayout {
            id: actionColumn
            enabled: frame.reward.revealed
            opacity: frame.reward.revealed ? 1 : 0
            spacing: Theme.gap
            Layout.topMargin: Theme.gap

            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
            PrimaryButton { id: ok; textKey: "TXT_DIALOG_BTN_GREAT" }
        }
    ]
}
