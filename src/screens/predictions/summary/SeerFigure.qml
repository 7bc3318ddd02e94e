import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A figure of the week's summary under its caption.
ColumnLayout {
    property alias titleKey: caption.textKey
    property alias ink: number.color
    readonly property alias figure: number

    spacing: Theme.step / 2
    // The three figures share the row equally, however long their captions are.
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Caption { id: caption; horizontalAlignment: Text.AlignHCenter; shrink: true; Layout.fillWidth: true }
    Figure { id: number; text: "0"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
}
