import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// One of a footballer's key figures under its caption. Those of a row share it equally.
Column {
    id: root

    property alias titleKey: title.textKey
    property alias ink: value.color
    // For a FIELD(Label, ...).
    readonly property alias label: value

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: Theme.step / 2

    Small { id: title; width: root.width; shrink: true; color: Theme.muted; font.weight: Font.Normal; horizontalAlignment: Text.AlignHCenter }
    Heading { id: value; width: root.width; shrink: true; horizontalAlignment: Text.AlignHCenter }
}
