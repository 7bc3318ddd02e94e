import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Home
import Kestrova.Screens.Pitch
import Kestrova.Screens.Profile

// The squad on a small pitch, between its title with the deadline and the button that leads to this week's squad.
OuterLayerInnerPanelCreateTeam {
    id: root

    property real pitchHeight: 760
    readonly property alias titleButton: title
    readonly property alias buildButton: build
    readonly property alias countdown: deadline.label

    panelFormation: pitch
    btnPitch: pitchTap
    implicitHeight: build.y + build.height + Theme.gap

    Card { anchors.fill: parent }
    Button {
        id: title
        width: root.width
        height: Theme.buttonHeight
        textKey: "TXT_PANEL_HOME_SQUAD_TITLE"
        opacity: title.pressed ? 0.7 : 1

        Heading {
            x: Theme.padding
            width: weekPoint.x - Theme.padding - Theme.gap
            height: title.height
            text: title.text
            shrink: true
        }
        // Last week's point, which shows the provisional total while that week is being calculated.
        Row {
            id: weekPoint
            anchors.right: deadline.visible ? deadline.left : parent.right
            anchors.rightMargin: deadline.visible ? Theme.step : Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.step

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 48; color: Theme.gold }
            PointCalculationControllerTemplate { width: 150; height: 64 }
        }
        Pill {
            id: deadline
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            visible: deadline.text !== ""
            icon: "timer"
            ink: Theme.gold
        }
    }
    Button {
        id: pitchTap
        x: Theme.gap
        y: title.height
        width: root.width - 2 * Theme.gap
        height: root.pitchHeight
        textKey: "TXT_PANEL_HOME_BTN_PITCH"
        scale: pitchTap.pressed ? 0.99 : 1

        PanelFormationCompactTemplate { id: pitch; anchors.fill: parent }
    }
    Button {
        id: build
        x: Theme.gap
        y: pitchTap.y + pitchTap.height + Theme.gap
        width: pitchTap.width
        height: Theme.buttonHeight
        textKey: "TXT_PANEL_HOME_HEADER_BTN_MYTEAM"
        scale: build.pressed ? 0.97 : 1

        Card { anchors.fill: parent; color: build.pressed ? Theme.pressed(Theme.action) : Theme.action }
        RemainingTimeTextSwitcher {
            textArea: caption
            // Short fades, so that Home stands still for most of the time.
            switchInterval: 6
            animationDuration: 0.2

            Strong {
                id: caption
                x: Theme.padding
                width: build.width - 2 * Theme.padding
                height: build.height
                horizontalAlignment: Text.AlignHCenter
                textKey: "TXT_PANEL_HOME_HEADER_BTN_MYTEAM"
                color: Theme.night
                font.weight: Font.Bold
                shrink: true
            }
        }
    }
}
