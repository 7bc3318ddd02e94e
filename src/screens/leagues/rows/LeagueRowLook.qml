import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Leagues

// The face of a league's row: lock, name and a sponsor's logo over the number of teams and the average point. The
// legend variant is gold; a sponsor's colours replace the variant's own while they are set.
Item {
    id: look

    required property LeagueRow row
    property alias name: nameText
    property alias teams: teamsText
    property alias average: averageText
    property alias lock: lockIcon
    property alias logo: logoPicture
    readonly property bool legend: look.row.variant === 1
    readonly property color ground: look.row.groundColor.a > 0 ? look.row.groundColor
                                                                : look.legend ? Theme.alpha(Theme.gold, 0.16) : Theme.surface
    readonly property color ink: look.row.titleColor.a > 0 ? look.row.titleColor : Theme.text
    readonly property color captionInk: look.row.titleColor.a > 0 ? look.row.titleColor : Theme.muted
    readonly property color arrow: look.row.arrowColor.a > 0 ? look.row.arrowColor
                                                             : look.legend ? Theme.gold : Theme.muted

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.gap }
        spacing: Theme.gap

        // A sponsor's logo and the shield share one box, so that every row's name starts at the same place.
        Item {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96

            Picture {
                id: logoPicture
                anchors.fill: parent
                visible: false
                placeholder: "placeholder-crest"
            }
            Icon {
                anchors.centerIn: parent
                visible: !logoPicture.visible
                name: look.legend ? "workspace_premium" : "shield"
                size: 72
                color: look.legend ? Theme.gold : Theme.action
            }
        }
        ColumnLayout {
            spacing: Theme.step
            Layout.fillWidth: true

            // Anchored rather than laid out: a nested layout whose own size stays the same keeps the room of a lock
            // hidden after it was first shown, which pushed a partner's name to the right.
            Item {
                implicitHeight: Math.max(lockIcon.implicitHeight, nameText.implicitHeight)
                Layout.fillWidth: true

                Icon {
                    id: lockIcon
                    anchors.verticalCenter: parent.verticalCenter
                    name: "lock"
                    size: 40
                    color: look.captionInk
                }
                Strong {
                    id: nameText
                    anchors {
                        left: lockIcon.visible ? lockIcon.right : parent.left
                        leftMargin: lockIcon.visible ? Theme.step : 0
                        right: parent.right
                        verticalCenter: parent.verticalCenter
                    }
                    color: look.ink
                }
            }
            Row {
                spacing: Theme.step

                Caption { color: look.captionInk; textKey: "TXT_PANEL_LEAGUE_TEAM_COUNT" }
                Body { id: teamsText; color: look.ink; font.weight: Font.DemiBold }
                Item { width: Theme.step; height: 1 }
                Caption { color: look.captionInk; textKey: "TXT_PANEL_LEAGUE_AVERAGE_POINT" }
                Body { id: averageText; color: look.ink; font.weight: Font.DemiBold }
            }
        }
        Icon { name: "chevron_right"; size: 60; color: look.arrow }
    }
}
