import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Predictions

ViewEventsFootballSeerGeneral {
    id: root

    txtHomeTeamName: homeName
    txtAwayTeamName: awayName
    txtHomeTeamScore: homeScore
    txtAwayTeamScore: awayScore
    imgHomeTeamLogo: homeLogo
    imgAwayTeamLogo: awayLogo
    imgContentForHome: home
    imgContentForAway: away
    imgContentForDraw: draw
    btnSelf: tap
    Layout.fillWidth: true
    Layout.preferredHeight: column.implicitHeight + 2 * Theme.padding

    CardButton {
        id: tap
        anchors.fill: parent
        text: homeName.text + " - " + awayName.text
        color: Theme.surface
        scale: tap.pressed ? 0.98 : 1

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Picture { id: homeLogo; placeholder: "placeholder-crest"; fit: Picture.Contain; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
                Strong { id: homeName; shrink: true; Layout.fillWidth: true }
                Heading { id: homeScore; color: Theme.action }
                Caption { text: "-"; visible: homeScore.text !== "" }
                Heading { id: awayScore; color: Theme.action }
                Strong { id: awayName; horizontalAlignment: Text.AlignRight; shrink: true; Layout.fillWidth: true }
                Picture { id: awayLogo; placeholder: "placeholder-crest"; fit: Picture.Contain; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
            }
            RowLayout {
                spacing: Theme.step
                Layout.fillWidth: true

                ShareBar { share: root.homeShare; Layout.fillWidth: true }
                ShareBar { share: root.drawShare; ink: Theme.info; Layout.fillWidth: true }
                ShareBar { share: root.awayShare; Layout.fillWidth: true }
            }
            RowLayout {
                spacing: Theme.step
                Layout.fillWidth: true

                SeerChoiceTemplate { id: home; estimation: "home"; captionKey: "TXT_SEER_CHOICE_HOME"; Layout.fillWidth: true }
                SeerChoiceTemplate { id: draw; estimation: "draw"; captionKey: "TXT_SEER_CHOICE_DRAW"; Layout.fillWidth: true }
                SeerChoiceTemplate { id: away; estimation: "away"; captionKey: "TXT_SEER_CHOICE_AWAY"; Layout.fillWidth: true }
            }
        }
    }
}
