import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Leagues

InnerPanelOtherLeaguePointDetail {
    txtLeagueName: sheet.name
    txtNumberOfTeam: sheet.teams
    txtStartWeek: sheet.startWeek
    btnSelf: sheet.backdrop
    btnClose: sheet.closeButton
    dragArea: sheet.dragArea
    pullDownPanelAction: sheet.pullDown
    txtLeagueDetail: slogan.figure
    btnLeaveLeague: leave

    LeagueFactsSheet {
        id: sheet

        LeagueFact { id: slogan; icon: "format_quote"; titleKey: "TXT_PANEL_LEAGUE_DETAIL_SLOGAN" }
        DangerButton { id: leave; textKey: "TXT_PANEL_LEAGUE_DETAIL_LEAVE"; icon: "logout"; Layout.topMargin: Theme.step }
    }
}
