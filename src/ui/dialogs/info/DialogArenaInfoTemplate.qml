import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

DialogArenaInfo {
    fullInfoImage: poster
    fullInfoButton: more
    closable: true

    OkayFrame {
        icon: ""
        description: ""

        CardButton {
            id: more
            textKey: "TXT_DIALOG_ARENA_INFO_MORE"
            color: Theme.clear
            Layout.fillWidth: true
            Layout.preferredHeight: 900

            Picture { id: poster; anchors.fill: parent; radius: Theme.radius; placeholder: "placeholder-picture" }
            Pill {
                anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
                icon: "info"
                text: more.text
                ink: Theme.text
                color: Theme.alpha(Theme.night, 0.8)
            }
        }
    }
}
