import QtQuick
import Kestrova.Screens.Leagues

InnerPanelLeaguePointDetail {
    txtLeagueName: sheet.name
    txtNumberOfTeam: sheet.teams
    txtStartWeek: sheet.startWeek
    btnSelf: sheet.backdrop
    btnClose: sheet.closeButton
    dragArea: sheet.dragArea
    pullDownPanelAction: sheet.pullDown
    txtLeaguePoint: average.figure

    LeagueFactsSheet {
        id: sheet

        LeagueFact { id: average; icon: "functions"; titleKey: "TXT_PANEL_LEAGUE_DETAIL_AVERAGE_POINT" }
    }
}
