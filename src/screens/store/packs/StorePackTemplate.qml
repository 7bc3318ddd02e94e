import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// One category of the store: the membership header or the common one with the title, its information button, and
// its items side by side.
StorePack {
    id: root

    btnInfo: info
    objLegendPack: legendHeader
    btnLegendInfo: legendInfo
    objStandartPack: header
    standartTitle: title
    legendContent: legendItems
    standartContent: items
    bannerButton: banner
    bannerImage: bannerPicture
    storeItemBackgroundPalette: ["store-pack-ground-0", "store-pack-ground-1", "store-pack-ground-2", "store-pack-ground-3"]
    singleItemBackground: "store-pack-ground-single"

    /// The layout's heights are given for a 1080-wide screen.
    readonly property real unit: root.Window.width > 0 ? root.Window.width / 1080 : 1
    readonly property Item shownHeader: legendHeader.visible ? legendHeader : header
    /// How far the store's slider has carried this pack from its place. Its header holds still above the sliding
    /// cards and fades into the next page's.
    readonly property real slid: root.parent && root.parent.parent instanceof PageView ? root.x + root.parent.x : 0
    readonly property real headerOpacity: Math.max(0, 1 - 2 * Math.abs(root.slid) / Math.max(root.width, 1))
    readonly property real itemsHeight: legendItems.visible ? Math.max(legendItems.implicitHeight + (root.contentPaddingTop + root.contentPaddingBottom) * root.unit, root.contentMinimumHeight * root.unit) : Math.max(items.implicitHeight, root.contentMinimumHeight * root.unit, root.standartContentMinimumHeight > 0 ? root.standartContentMinimumHeight * root.unit - root.shownHeader.height - Theme.step : 0)

    Layout.fillWidth: true
    implicitHeight: Math.max(root.shownHeader.y + root.shownHeader.height + Theme.step + root.itemsHeight, root.minimumHeight * root.unit + (banner.visible ? banner.height + Theme.gap : 0))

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
        x: -root.slid
        y: banner.visible ? banner.height + Theme.gap : 0
        opacity: root.headerOpacity
        // The headers of the pages out of sight rest over the shown one and must not take its taps.
        enabled: root.headerOpacity > 0.5
        width: root.width
        height: Theme.touch

        Heading { id: title; Layout.fillWidth: true }
        IconButton { id: info; icon: "info_outline"; textKey: "TXT_STORE_PACK_INFO"; color: Theme.clear; ink: Theme.muted }
    }
    Card {
        id: legendHeader
        x: header.x
        y: header.y
        opacity: root.headerOpacity
        enabled: header.enabled
        width: root.width
        height: legendRow.implicitHeight + 2 * Theme.step
        visible: false
        color: Theme.alpha(Theme.gold, 0.12)
        border.width: Theme.stroke
        border.color: Theme.alpha(Theme.gold, 0.5)

        RowLayout {
            id: legendRow
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.step; topMargin: Theme.step; bottomMargin: Theme.step }
            spacing: Theme.gap

            Picture { art: "joker-legend"; Layout.preferredWidth: Theme.touch; Layout.preferredHeight: Theme.touch }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Heading { Layout.fillWidth: true; textKey: "TXT_STORE_LEGEND_PACK_TITLE"; color: Theme.gold }
                Small { Layout.fillWidth: true; textKey: "TXT_STORE_LEGEND_PACK_LINE"; color: Theme.muted; wrap: true }
            }
            IconButton { id: legendInfo; icon: "info_outline"; textKey: "TXT_STORE_PACK_INFO"; color: Theme.clear; ink: Theme.gold }
        }
    }
    Flow {
        id: items
        y: root.shownHeader.y + root.shownHeader.height + Theme.step
        width: root.width
        spacing: Theme.gap
        visible: !legendItems.visible
    }
    Flow {
        id: legendItems
        y: root.shownHeader.y + root.shownHeader.height + Theme.step + root.contentPaddingTop * root.unit
        width: root.width
        spacing: Theme.gap
        visible: legendHeader.visible
    }
}
