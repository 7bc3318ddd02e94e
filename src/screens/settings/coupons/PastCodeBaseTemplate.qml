import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Settings

PastCodeBase {
    id: root

    codeText: code
    codeTitleText: title
    dateText: date
    copyCodeButton: copy
    useCodeButton: use
    termsOfUseButton: terms
    bg: ground
    implicitHeight: card.implicitHeight
    Layout.fillWidth: true

    ColumnCard {
        id: card

        width: root.width
        spacing: Theme.gap

        Picture {
            id: ground

            placeholder: "placeholder-picture"
            fit: Picture.Cover
            radius: Theme.radiusSmall
            Layout.fillWidth: true
            Layout.preferredHeight: ground.width * 140 / 328

            Strong {
                id: title
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding }
                wrap: true
                maximumLineCount: 2
            }
        }
        RowLayout {
            spacing: Theme.gap

            Card {
                color: Theme.raised
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight

                Heading { id: code; anchors.centerIn: parent }
            }
            Caption { id: date }
        }
        ButtonRow {
            SecondaryButton { id: copy; icon: "content_copy" }
            PrimaryButton { id: use; textKey: "TXT_PAST_CODES_USE"; icon: "redeem" }
        }
        TextButton { id: terms; Layout.alignment: Qt.AlignHCenter }
    }
}
