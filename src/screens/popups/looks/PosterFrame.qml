import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A dialog whose card is a picture, with a logo on top. Its children go under the logo.
DialogFrame {
    id: frame

    default property alias texts: textColumn.data
    readonly property alias background: backgroundPicture
    readonly property alias logo: logoPicture
    readonly property Item ground: Card {
        parent: frame.card
        anchors.fill: parent
        z: -1
        radius: Theme.radiusLarge
        color: Theme.raised

        Picture {
            id: backgroundPicture
            anchors.fill: parent
            fit: Picture.Cover
            radius: Theme.radiusLarge
            placeholder: "popup-floodlights"
        }
    }

    closable: true
    card.color: Theme.clear
    closeButton.ink: Theme.text
    items: [
        Picture {
            id: logoPicture
            placeholder: "popup-megaphone"
            Layout.fillWidth: true
            Layout.preferredHeight: 360
            Layout.topMargin: Theme.gap
            Layout.bottomMargin: Theme.gap
        },
        ColumnLayout { id: textColumn; spacing: Theme.gap }
    ]
}
