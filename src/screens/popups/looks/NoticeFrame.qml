import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Popups
import Kestrova.Ui

// The look of a NoticeDialog. Without a logo from the server it shows a megaphone.
DialogFrame {
    id: frame

    readonly property NoticeDialog notice: frame.parent as NoticeDialog
    readonly property alias logo: logoPicture
    readonly property alias mainText: main
    readonly property alias firstButton: first
    readonly property alias secondButton: second

    closable: true
    card.color: frame.notice.ground.valid ? frame.notice.ground : Theme.raised

    Picture { id: logoPicture; placeholder: "popup-megaphone"; Layout.fillWidth: true; Layout.preferredHeight: 288 }
    DialogText { id: main; rich: true; color: Theme.text; font.pixelSize: Theme.captionSize; Layout.topMargin: Theme.step }
    PrimaryButton { id: first; Layout.topMargin: Theme.gap }
    SecondaryButton { id: second; visible: frame.notice.hasSecondButton }
}
