import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

ViewPointBreakdown {
    id: root

    property alias totalKey: totalTitle.textKey

    contentParent: rows
    txtTotalPoint: total
    implicitHeight: column.height
    Layout.fillWidth: true

    Column {
        id: column
        width: root.width
        spacing: Theme.step

        Item {
            visible: root.hasRows
            width: root.width
            height: 42

            Small { anchors { right: parent.right; rightMargin: 168 } textKey: "TXT_PLAYER_DETAIL_COUNT"; color: Theme.muted }
            Small { anchors.right: parent.right; textKey: "TXT_PLAYER_DETAIL_POINTS"; color: Theme.muted }
        }
        Column { id: rows; width: root.width }
        Caption {
            visible: root.filled && !root.hasRows
            width: root.width
            height: Theme.chipHeight
            horizontalAlignment: Text.AlignHCenter
            textKey: "TXT_PLAYER_DETAIL_NO_POINTS"
        }
        Divider { width: root.width }
        Item {
            width: root.width
            height: Theme.chipHeight

            Strong { id: totalTitle; height: parent.height }
            Title { id: total; anchors.right: parent.right; height: parent.height; text: "–"; color: root.filled ? Theme.action : Theme.muted }
        }
    }
}
