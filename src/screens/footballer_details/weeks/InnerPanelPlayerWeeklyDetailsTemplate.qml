import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

InnerPanelPlayerWeeklyDetails {
    id: root

    contentParentOfWeeklyPointSelection: cells
    scRect: strip
    implicitHeight: week.implicitHeight > 0 ? week.y + week.implicitHeight : strip.height

    ScrollView {
        id: strip
        width: root.width
        height: 252
        horizontal: true
        enabled: !root.loading
        opacity: root.loading ? 0 : 1

        Behavior on opacity { enabled: !root.loading; NumberAnimation { duration: Theme.quick } }

        Row { id: cells; spacing: Theme.step }
    }
    Card {
        anchors.fill: strip
        visible: root.loading || !root.hasWeeks

        Spinner { anchors.centerIn: parent; visible: root.loading }
        Caption { anchors.centerIn: parent; visible: !root.loading; textKey: "TXT_PLAYER_DETAIL_NO_WEEKS" }
    }
    ViewPlayerWeeklyPointDetailsTemplate { id: week; y: strip.height + Theme.gap; width: root.width }
}
