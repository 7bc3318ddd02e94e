import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Home
import Kestrova.Screens.Pitch

// The squad on a small pitch, between the my-team button and the one that leads to this week's squad.
OuterLayerInnerPanelCreateTeam {
    id: root

    property real pitchHeight: 760
    readonly property alias myTeamButton: myTeam
    readonly property alias buildButton: build
    readonly property alias countdown: deadline.label

    panelFormation: pitch
    btnPitch: pitchTap
    implicitHeight: build.y + build.height + Theme.gap

    Card { anchors.fill: parent }
    Button {
        id: myTeam
        width: root.width
        height: Theme.buttonHeight
        textKey: "TXT_PANEL_HOME_HEADER_BTN_MYTEAM"
        opacity: myTeam.pressed ? 0.7 : 1

        RemainingTimeTextSwitcher {
            textArea: caption
            // Short fades, so that Home stands still for most of the time.
            switchInterval: 6
            animationDuration: 0.2

            Heading {
                id: caption
                x: Theme.padding
                width: formation.x - caption.x - Theme.gap
                height: myTeam.height
                textKey: "TXT_PANEL_HOME_HEADER_BTN_MYTEAM"
                shrink: true
            }
        }
        Pill {
            id: formation
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            visible: pitch.formationName !== "" && !pitch.squadMissing
            text: pitch.formationName
        }
        Icon { id: chevron; x: root.width - 96; width: 84; height: myTeam.height; name: "chevron_right"; color: Theme.muted }
    }
    Button {
        id: pitchTap
        x: Theme.gap
        y: myTeam.height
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
        textKey: "TXT_PANEL_HOME_HEADER_BTN_CREATE_TEAM"
        scale: build.pressed ? 0.97 : 1

        Card { anchors.fill: parent; color: build.pressed ? Theme.pressed(Theme.action) : Theme.action }
        Strong {
            x: Theme.edge
            width: (deadline.visible ? deadline.x : build.width) - 2 * Theme.edge
            height: build.height
            horizontalAlignment: deadline.visible ? Text.AlignLeft : Text.AlignHCenter
            text: build.text
            color: Theme.night
            font.weight: Font.Bold
            shrink: true
        }
        Pill {
            id: deadline
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            visible: deadline.text !== ""
            icon: "timer"
            ink: Theme.gold
            color: Theme.night
        }
    }
}
