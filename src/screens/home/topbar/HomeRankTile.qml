import QtQuick
import Kestrova.Ui

// One of the user's ranks, under its title.
Card {
    id: root

    property alias titleKey: title.textKey
    property alias titleColor: title.color
    property bool pressed: false
    readonly property alias figure: number

    color: root.pressed ? Theme.pressed(Theme.surface) : Theme.surface

    Caption { id: title; x: Theme.padding; y: 26; width: root.width - 2 * Theme.padding; shrink: true }
    Figure { id: number; x: Theme.padding; y: 76; width: title.width; height: 84; shrink: true }
}
