import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Leagues

DialogLeagueDetailAssistant {
    btnLeagueDetails: facts
    btnSettings: settings
    btnnSelectLeagueMembers: members
    btnCloseDialog: frame.closeButton

    DialogFrame {
        id: frame
        closable: true
        icon: "manage_accounts"

        DialogTitle { textKey: "TXT_PANEL_LEAGUE_DETAIL_OWNER_MENU" }
        MenuRow { id: facts; icon: "insights"; textKey: "TXT_PANEL_LEAGUE_DETAIL_FACTS" }
        MenuRow { id: settings; icon: "settings"; textKey: "TXT_PANEL_LEAGUE_DETAIL_SETTINGS" }
        MenuRow { id: members; icon: "person_remove"; textKey: "TXT_PANEL_LEAGUE_DETAIL_SELECT_MEMBERS" }
    }
}
