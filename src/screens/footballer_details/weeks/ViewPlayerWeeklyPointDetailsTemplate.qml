import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

ViewPlayerWeeklyPointDetails {
    id: root

    readonly property bool bye: root.matchState === ViewPlayerWeeklyPointDetails.Bye

    txtHomeTeamName: homeName
    txtHomeTeamScore: homeScore
    txtAwayTeamName: awayName
    txtAwayTeamScore: awayScore
    txtMatchDateMonthDay: day
    txtMatchDateHour: hour
    imgHomeTeamLogo: homeLogo
    imgAwayTeamLogo: awayLogo
    breakdown: points
    implicitHeight: card.visible ? card.height : 0

    ColumnCard {
        id: card
        visible: root.matchState !== ViewPlayerWeeklyPointDetails.NoWeek
        width: root.width

        Item {
            id: match

            readonly property real side: (match.width - middle.width) / 2 - Theme.step

            implicitHeight: 156
            Layout.fillWidth: true

            Picture { id: homeLogo; x: (match.side - homeLogo.width) / 2; width: 102; height: 102; placeholder: "placeholder-crest" }
            Body { id: homeName; y: 108; width: match.side; height: 48; shrink: true; horizontalAlignment: Text.AlignHCenter }
            Card {
                id: middle
                anchors.centerIn: parent
                width: 264
                height: 132
                radius: Theme.radiusSmall
                color: Theme.raised

                Row {
                    visible: root.matchState === ViewPlayerWeeklyPointDetails.Scored
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Figure { id: homeScore }
                    Figure { text: "-"; color: Theme.muted }
                    Figure { id: awayScore }
                }
                Column {
                    visible: root.matchState === ViewPlayerWeeklyPointDetails.Upcoming
                    anchors.centerIn: parent

                    Small { id: day; width: middle.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
                    Heading { id: hour; width: middle.width; horizontalAlignment: Text.AlignHCenter }
                }
                Body { visible: root.bye; anchors.centerIn: parent; textKey: "TXT_PLAYER_DETAIL_BYE"; color: Theme.gold; font.weight: Font.Bold }
            }
            Picture { id: awayLogo; visible: !root.bye; x: match.width - homeLogo.x - awayLogo.width; width: 102; height: 102; placeholder: "placeholder-crest" }
            Icon { visible: root.bye; anchors { horizontalCenter: awayLogo.horizontalCenter; verticalCenter: parent.verticalCenter } name: "event_busy"; size: 96; color: Theme.muted }
            Body { id: awayName; x: match.width - match.side; y: 108; width: match.side; height: 48; shrink: true; horizontalAlignment: Text.AlignHCenter }
        }
        Divider {}
        ViewPointBreakdownTemplate { id: points; totalKey: "TXT_PLAYER_DETAIL_WEEK_TOTAL" }
    }
}
