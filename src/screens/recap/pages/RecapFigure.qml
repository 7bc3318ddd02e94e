import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A figure of the recap under its caption, on a card.
ColumnCard {
    property alias captionKey: caption.textKey
    property alias ink: number.color
    readonly property alias figure: number

    padding: Theme.padding
    spacing: Theme.step

    Caption { id: caption; Layout.fillWidth: true; shrink: true }
    Figure { id: number; Layout.fillWidth: true; shrink: true }
}
