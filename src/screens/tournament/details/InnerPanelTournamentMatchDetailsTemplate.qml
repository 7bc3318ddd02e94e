import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Pitch
import Kestrova.Screens.Profile
import Kestrova.Screens.Tournament

// A finished match over the tournament screen: the two sides compared line by line, or either squad on a pitch.
InnerPanelTournamentMatchDetails {
    id: root

    btnClose: close
    btnGetMatchDetails: detailsTab
    btnGetSquads: squadsTab
    objSquadsDetails: squads
    btnGetHomeSquad: homeSquad
    btnGetAwaySquad: awaySquad
    txtSquadsHomeUsername: homeSquad.label
    txtSquadsAwayUsername: awaySquad.label
    formationPanel: pitch
    objMatchDetailsContents: comparison
    txtHomeUsername: homeName
    txtAwayUsername: awayName
    txtHomeScore: homeScore
    txtAwayScore: awayScore
    txtHomeSquadValue: values.home
    txtAwaySquadValue: values.away
    txtHomeCaptainName: captains.home
    txtAwayCaptainName: captains.away
    txtHomeStarPlayer: stars.home
    txtAwayStarPlayer: stars.away
    txtHomeFormationInfo: formations.home
    txtAwayFormationInfo: formations.away
    txtHomeGeneralRanking: rankings.home
    txtAwayGeneralRanking: rankings.away
    imgHomeScore: homeMark
    imgAwayScore: awayMark
    btnHomeTeamDetail: homeTeam
    btnAwayTeamDetail: awayTeam
    viewArmaHome: homeCrest
    viewArmaAway: awayCrest
    anchors.fill: parent

    Scrim {}
    NavbarCover { screen: root.parent as BasePanel; shown: root.visible }
    Card {
        anchors { fill: parent; margins: Theme.edge; topMargin: Theme.headerHeight; bottomMargin: Theme.navbarHeight + Theme.gap }
        color: Theme.surface
        radius: Theme.radiusLarge

        ColumnLayout {
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Heading { textKey: "TXT_PANEL_TOURNAMENT_MATCH_DETAILS"; Layout.fillWidth: true; shrink: true }
                CloseButton { id: close }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Button {
                    id: homeTeam
                    textKey: "TXT_PANEL_TOURNAMENT_OPEN_TEAM"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 300

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: Theme.step
                        ProfileEmblemTemplate { id: homeCrest; Layout.preferredWidth: 132; Layout.preferredHeight: 132; Layout.alignment: Qt.AlignHCenter }
                        Body { id: homeName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; shrink: true; font.weight: Font.DemiBold }
                    }
                }
                Item {
                    Layout.preferredWidth: 280
                    Layout.preferredHeight: 160

                    Row {
                        anchors.centerIn: parent
                        spacing: Theme.gap

                        Item {
                            width: 120; height: 120
                            Picture { id: homeMark; anchors.fill: parent; art: "duel-won" }
                            Heading { id: homeScore; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter }
                        }
                        Item {
                            width: 120; height: 120
                            Picture { id: awayMark; anchors.fill: parent; art: "duel-won" }
                            Heading { id: awayScore; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter }
                        }
                    }
                }
                Button {
                    id: awayTeam
                    textKey: "TXT_PANEL_TOURNAMENT_OPEN_TEAM"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 300

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: Theme.step
                        ProfileEmblemTemplate { id: awayCrest; Layout.preferredWidth: 132; Layout.preferredHeight: 132; Layout.alignment: Qt.AlignHCenter }
                        Body { id: awayName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; shrink: true; font.weight: Font.DemiBold }
                    }
                }
            }
            Segmented {
                Layout.fillWidth: true
                SegmentButton { id: detailsTab; textKey: "TXT_PANEL_TOURNAMENT_TAB_DETAILS"; selected: true }
                SegmentButton { id: squadsTab; textKey: "TXT_PANEL_TOURNAMENT_TAB_SQUADS" }
            }
            ColumnLayout {
                id: comparison
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.step

                Item { Layout.fillHeight: true }
                MatchFactRow { id: rankings; titleKey: "TXT_PANEL_TOURNAMENT_GENERAL_RANKING" }
                MatchFactRow { id: captains; titleKey: "TXT_PANEL_TOURNAMENT_CAPTAIN" }
                MatchFactRow { id: values; titleKey: "TXT_PANEL_TOURNAMENT_SQUAD_VALUE" }
                MatchFactRow { id: stars; titleKey: "TXT_PANEL_TOURNAMENT_STAR_PLAYER" }
                MatchFactRow { id: formations; titleKey: "TXT_PANEL_TOURNAMENT_FORMATION" }
                Item { Layout.fillHeight: true }
            }
            ColumnLayout {
                id: squads
                visible: false
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.step

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.step
                    SquadSideButton { id: homeSquad; Layout.fillWidth: true }
                    SquadSideButton { id: awaySquad; Layout.fillWidth: true }
                }
                PanelFormationTemplate { id: pitch; Layout.fillWidth: true; Layout.fillHeight: true }
            }
        }
    }
}
