import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

// One category of the store: its title, its information button and its items side by side.
StorePack {
    id: root

    btnInfo: info
    standartTitle: title
    standartContent: items

    Layout.fillWidth: true
    implicitHeight: header.height + Theme.step + items.implicitHeight

    RowLayout {
        id: header
        width: root.width
        height: Theme.touch

        Heading { id: title; Layout.fillWidth: true }
        IconButton { id: info; icon: "info_outline"; textKey: "TXT_STORE_PACK_INFO"; color: Theme.clear; ink: Theme.muted }
    }
    Flow {
        id: items
        y: header.height + Theme.step
        width: root.width
        spacing: Theme.gap
    }
}
