import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A source of the week's budget and its amount.
RowLayout {
    id: root

    property alias titleKey: title.textKey
    property alias amount: value
    property alias ink: value.color

    Layout.fillWidth: true
    spacing: Theme.step

    Body { id: title; Layout.fillWidth: true; color: Theme.muted; shrink: true }
    Strong { id: value; text: "€0" }
}
