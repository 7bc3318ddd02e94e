import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Leagues
import Kestrova.Ui

// The look of a sponsor's welcome: its picture, its text and up to two buttons. A first button alone may be plain text.
DialogFrame {
    id: frame

    readonly property DialogCustomLeagueWelcome notice: frame.parent as DialogCustomLeagueWelcome
    readonly property alias logo: logoPicture
    readonly property alias mainText: main
    readonly property alias firstButton: first
    readonly property alias secondButton: second

    closable: true
    card.color: frame.notice.ground.valid ? frame.notice.ground : Theme.raised

    Picture { id: logoPicture; placeholder: "placeholder-crest"; fit: Picture.Contain; Layout.fillWidth: true; Layout.preferredHeight: 240 }
    DialogText { id: main; rich: true; color: Theme.text; font.pixelSize: Theme.captionSize; Layout.topMargin: Theme.step }
    FilledButton {
        id: first
        color: frame.notice.plainFirstButton ? Theme.clear : Theme.action
        ink: Theme.night
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
    }
    SecondaryButton { id: second; visible: frame.notice.hasSecondButton }
}
