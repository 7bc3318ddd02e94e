pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Predictions

ViewEventsAnimationFootballSeerWoman {
    id: root

    contentHomeTeam: home
    contentAwayTeam: away
    face: card
    anchors.fill: parent

    component TeamBlock: TeamInfoTableContentWoman {
        id: block

        imgTeamLogo: logo
        txtTeamNameAbr: name
        txtListLastFiveMatches: [r1, r2, r3, r4, r5]
        implicitHeight: column.implicitHeight

        ColumnLayout {
            id: column
            width: block.width
            spacing: Theme.step

            Picture { id: logo; placeholder: "placeholder-crest"; fit: Picture.Contain; Layout.preferredWidth: 180; Layout.preferredHeight: 180; Layout.alignment: Qt.AlignHCenter }
            Heading { id: name; horizontalAlignment: Text.AlignHCenter; shrink: true; Layout.fillWidth: true }
            Row {
                spacing: Theme.step
                Layout.alignment: Qt.AlignHCenter

                Caption { id: r1; text: "-"; color: Theme.muted }
                Caption { id: r2; text: "-"; color: Theme.muted }
                Caption { id: r3; text: "-"; color: Theme.muted }
                Caption { id: r4; text: "-"; color: Theme.muted }
                Caption { id: r5; text: "-"; color: Theme.muted }
            }
        }
    }

    ColumnCard {
        id: card
        width: root.width
        color: Theme.surface

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            ViewEventsAnimationSeerPartsTemplate {
                tag: "home"
                textKey: "TXT_SEER_CHOICE_HOME"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: home.implicitHeight

                TeamBlock { id: home; width: parent.width }
            }
            ViewEventsAnimationSeerPartsTemplate {
                tag: "draw"
                textKey: "TXT_SEER_CHOICE_DRAW"
                Layout.preferredWidth: 200
                Layout.preferredHeight: home.implicitHeight

                Title { anchors.centerIn: parent; text: "VS"; color: Theme.muted }
            }
            ViewEventsAnimationSeerPartsTemplate {
                tag: "away"
                textKey: "TXT_SEER_CHOICE_AWAY"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: away.implicitHeight

                TeamBlock { id: away; width: parent.width }
            }
        }
        Caption { textKey: "TXT_SEER_TAP_TO_PICK"; horizontalAlignment: Text.AlignHCenter; wrap: true; Layout.fillWidth: true }
    }
}
