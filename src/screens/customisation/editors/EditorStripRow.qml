import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A caption over a choice strip of an editor, which is its other child.
ColumnLayout {
    property alias textKey: caption.textKey

    spacing: Theme.step
    Layout.fillWidth: true

    Caption { id: caption; Layout.leftMargin: Theme.edge }
}
