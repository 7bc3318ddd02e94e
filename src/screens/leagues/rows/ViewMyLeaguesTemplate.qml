import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Leagues

ViewMyLeagues {
    id: root

    btnSelf: card
    txtLeagueName: face.name
    txtNumberOfTeamsInLeague: face.teams
    txtAveragePoint: face.average
    imgLock: face.lock
    imgIconMySponsoredLeague: face.logo
    height: Theme.rowHeight

    CardButton {
        id: card
        anchors.fill: parent
        color: face.ground
        textKey: "TXT_PANEL_LEAGUE_OPEN_STANDINGS"

        LeagueRowLook { id: face; row: root; anchors.fill: parent }
    }
}
