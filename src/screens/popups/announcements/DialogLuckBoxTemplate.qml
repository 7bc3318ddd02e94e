import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogLuckBox {
    id: root

    boxButtons: [first, second, third]
    btnClose: frame.closeButton
    btnCopy: copy
    txtCode: code
    txtSubtitle: subtitle
    imgTitle: frame.logo

    component BoxButton: Button {
        id: box
        textKey: "TXT_LUCK_BOX_OPEN"
        scale: box.pressed ? 0.92 : 1
        Layout.fillWidth: true
        Layout.preferredHeight: 264

        LuckyBox { anchors.fill: parent }
    }

    PosterFrame {
        id: frame
        closable: root.revealed
        logo.placeholder: "reward-ball"
        logo.Layout.preferredHeight: 216

        DialogTitle { id: subtitle }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: root.picked ? 744 : 432

            ColumnLayout {
                anchors { left: parent.left; right: parent.right }
                visible: !root.picked
                spacing: Theme.edge

                DialogText { textKey: "TXT_LUCK_BOX_PICK"; color: Theme.text }
                RowLayout {
                    spacing: Theme.step

                    BoxButton { id: first }
                    BoxButton { id: second }
                    BoxButton { id: third }
                }
            }
            Item {
                width: parent.width
                height: 420
                visible: root.picked

                Picture { anchors.centerIn: parent; width: 540; height: 540; art: "reward-shine"; scale: root.lid }
                LuckyBox {
                    anchors { centerIn: parent; verticalCenterOffset: Theme.gap }
                    width: 348
                    height: 348
                    lid: root.lid
                    rotation: 9 * Math.sin(root.shake * 7 * Math.PI)
                }
                Confetti { anchors.centerIn: parent; progress: root.confetti }
            }
            ColumnLayout {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                visible: root.revealed
                spacing: Theme.gap

                Card {
                    color: Theme.night
                    border { color: Theme.gold; width: Theme.stroke }
                    Layout.fillWidth: true
                    Layout.preferredHeight: 144

                    Figure {
                        id: code
                        anchors { fill: parent; margins: Theme.gap }
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.gold
                        shrink: true
                    }
                }
                PrimaryButton { id: copy; textKey: "TXT_LUCK_BOX_COPY"; icon: "content_copy" }
            }
        }
    }
}
