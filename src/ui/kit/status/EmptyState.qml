import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// Says that there is nothing to show.
Column {
    property alias icon: disc.icon
    property alias text: message.text
    property alias textKey: message.textKey
    // For a FIELD(Label, ...).
    readonly property alias label: message

    Layout.alignment: Qt.AlignCenter
    spacing: Theme.padding

    IconDisc { id: disc; x: (message.width - disc.width) / 2; icon: "inbox"; tone: Theme.muted }
    DialogText { id: message; width: 720; textKey: "TXT_KIT_EMPTY" }
}
