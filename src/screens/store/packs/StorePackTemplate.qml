import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// One category of the store: its title, its information button and its items side by side.
StorePack {
    id: root

    btnInfo: info
    standartTitle: title
    standartContent: items
    bannerButton: banner
    bannerImage: bannerPicture

    Layout.fillWidth: true
    implicitHeight: header.y + header.height + Theme.step + items.implicitHeight

    Button {
        id: banner
        width: root.width
        height: banner.visible ? Theme.headerHeight : 0
        visible: false
        textKey: "TXT_STORE_LEGEND_PLATE_BANNER"
        scale: banner.pressed ? 0.98 : 1

        Picture { id: bannerPicture; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius }
        Heading {
            anchors { left: parent.left; right: parent.horizontalCenter; verticalCenter: parent.verticalCenter; leftMargin: Theme.padding }
            textKey: "TXT_STORE_LEGEND_PLATE_BANNER"
            wrap: true
        }
    }
    RowLayout {
        id: header
        y: banner.visible ? banner.height + Theme.gap : 0
        width: root.width
        height: Theme.touch

        Heading { id: title; Layout.fillWidth: true }
        IconButton { id: info; icon: "info_outline"; textKey: "TXT_STORE_PACK_INFO"; color: Theme.clear; ink: Theme.muted }
    }
    Flow {
        id: items
        y: header.y + header.height + Theme.step
        width: root.width
        spacing: Theme.gap
    }
}
