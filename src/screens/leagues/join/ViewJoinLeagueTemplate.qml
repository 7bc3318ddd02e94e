import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Leagues

ViewJoinLeague {
    id: root

    btnDetails: card
    btnJoinLeague: join
    btnJoinedLeague: joined
    txtLeagueName: face.name
    txtNumberOfTeamsInLeague: face.teams
    txtAveragePoint: face.average
    imgLock: face.lock
    imgIconMySponsoredLeague: face.logo
    height: 205

    CardButton {
        id: card
        anchors.fill: parent
        color: face.ground
        textKey: "TXT_PANEL_LEAGUE_OPEN_STANDINGS"

        LeagueRowLook { id: face; row: root; anchors.fill: parent; anchors.rightMargin: Math.max(join.width, joined.width) + Theme.gap }
    }
    SmallButton {
        id: join
        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        textKey: "TXT_PANEL_JOIN_LEAGUE_JOIN"
    }
    Pill {
        id: joined
        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        icon: "check"
        color: Theme.alpha(Theme.action, 0.16)
        ink: Theme.action
        textKey: "TXT_PANEL_JOIN_LEAGUE_JOINED"
    }
}
