import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile

DialogPanelBadgeInfo {
    imgBadge: picture
    _badgePoint: points.label

    OkayFrame {
        icon: ""
        Picture { id: picture; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 240; Layout.preferredHeight: 240; placeholder: "placeholder-picture" }
        Pill { id: points; Layout.alignment: Qt.AlignHCenter; icon: "military_tech"; ink: Theme.gold; color: Theme.surface }
    }
}
