import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogPublicForceNotification {
    id: root

    closeButtons: [frame.closeButton, close]
    imgLogo: frame.logo
    txtMain: frame.mainText
    btnFirst: frame.firstButton
    btnSecond: frame.secondButton
    txtForceTitle: title
    txtForceDescription: description
    btnForce: action
    imgForceBackground: background
    imgForceTitle: emblem

    NoticeFrame { id: frame; visible: root.framed }
    Item {
        anchors.fill: parent
        visible: !root.framed
        opacity: frame.opacity

        Backdrop {}
        InputBlocker {}
        Picture { id: background; anchors.fill: parent; fit: Picture.Cover; placeholder: "popup-floodlights" }
        ColumnLayout {
            anchors { fill: parent; margins: Theme.edge; bottomMargin: 2 * Theme.edge }
            spacing: Theme.edge

            IconButton { id: close; icon: "close"; textKey: "TXT_CLOSE"; color: Theme.alpha(Theme.night, 0.5); Layout.alignment: Qt.AlignRight }
            ScrollColumn {
                spacing: Theme.edge

                Picture {
                    id: emblem
                    placeholder: "popup-megaphone"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 540
                    Layout.topMargin: root.height / 10
                }
                DialogTitle { id: title; font.pixelSize: Theme.figureSize }
                DialogText { id: description; color: Theme.text; font.pixelSize: Theme.strongSize }
            }
            PrimaryButton { id: action }
        }
    }
}
