import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Game
import Kestrova.Ui

TestAdvert {
    id: root

    readonly property bool finished: root.progress >= 1

    btnCloseAdvert: close
    anchors.fill: parent

    Backdrop {}
    InputBlocker {}
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.edge
        spacing: Theme.gap

        RowLayout {
            Pill { icon: "ondemand_video"; textKey: "TXT_TEST_ADVERT"; ink: Theme.muted }
            Spacer {}
            IconButton {
                id: close
                icon: "close"
                textKey: "TXT_CLOSE"
                color: root.finished ? Theme.action : Theme.raised
                ink: root.finished ? Theme.night : Theme.text
            }
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radiusLarge
            color: Theme.grassDark

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.edge
                spacing: Theme.gap

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 720

                    Picture { anchors.fill: parent; art: "reward-shine"; rotation: 90 * root.progress }
                    Picture {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -120 * Math.abs(Math.sin(6 * Math.PI * root.progress))
                        width: 360
                        height: 360
                        art: "reward-ball"
                        rotation: 720 * root.progress
                    }
                }
                DialogTitle { textKey: "TXT_TEST_ADVERT_BRAND"; font.pixelSize: Theme.heroSize }
                DialogText { textKey: "TXT_TEST_ADVERT_SLOGAN"; color: Theme.text }
            }
        }
        DialogText { text: root.status; color: root.finished ? Theme.action : Theme.muted }
        ProgressBar { value: root.progress; Layout.bottomMargin: Theme.gap }
    }
}
