import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// For a Column: layouts nested this deep do not settle around wrapping texts.
StoreInfoLine {
    id: root

    productIcon: icon
    width: root.parent ? root.parent.width : 0
    height: Math.max(icon.height, texts.height) + 2 * Theme.gap

    Card { anchors.fill: parent }
    Picture { id: icon; x: Theme.gap; y: Theme.gap; width: icon.height; height: root.description === "" ? 96 : 132 }
    Column {
        id: texts
        x: icon.visible ? icon.width + 2 * Theme.gap : Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - texts.x - Theme.gap
        spacing: Theme.step / 2

        Strong { width: texts.width; text: root.title; color: root.titleColor; rich: true; wrap: true }
        Caption { visible: root.description !== ""; width: texts.width; text: root.description; rich: true; wrap: true }
    }
}
