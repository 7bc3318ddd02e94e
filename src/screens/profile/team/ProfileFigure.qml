import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A figure over its caption, sharing a row equally with its neighbours.
ColumnLayout {
    id: root

    property alias titleKey: caption.textKey
    property alias title: caption
    property alias figure: value
    property alias ink: value.color

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 0

    Heading { id: value; Layout.fillWidth: true; text: "-"; shrink: true; horizontalAlignment: Text.AlignHCenter }
    Caption { id: caption; Layout.fillWidth: true; shrink: true; horizontalAlignment: Text.AlignHCenter }
}
