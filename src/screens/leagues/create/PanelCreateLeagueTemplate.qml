import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Leagues

PanelCreateLeague {
    id: root

    readonly property bool legend: root.variant === 1

    ifLeagueName: name
    ifLeagueDetail: slogan
    ifPassword: password
    ifPasswordRepeat: repeat
    btnCreateLeague: create
    btnUpdateLeague: update
    btnDeleteLeague: remove
    btnBack: header.backButton
    txtSettingsOrCreateLeague: header.titleLabel

    Backdrop {}
    Item {
        id: top
        width: root.width
        height: Theme.headerHeight

        HeaderBar { id: header; infoButton.visible: false }
    }
    ScreenBody {
        anchors.topMargin: Theme.headerHeight

        ScrollColumn {
            anchors.fill: parent
            spacing: Theme.gap

            IconDisc {
                icon: root.legend ? "workspace_premium" : "emoji_events"
                tone: root.legend ? Theme.gold : Theme.action
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gap
            }
            Paragraph {
                horizontalAlignment: Text.AlignHCenter
                color: Theme.muted
                textKey: create.visible ? "TXT_PANEL_CREATE_LEAGUE_HINT" : "TXT_PANEL_LEAGUE_SETTINGS_HINT"
            }
            Small { color: Theme.muted; textKey: "TXT_PANEL_CREATE_LEAGUE_NAME" }
            TextField { id: name; placeholderKey: "TXT_PANEL_CREATE_LEAGUE_NAME_PLACEHOLDER"; maxLength: 32 }
            Small { color: Theme.muted; textKey: "TXT_PANEL_CREATE_LEAGUE_SLOGAN" }
            TextField { id: slogan; placeholderKey: "TXT_PANEL_CREATE_LEAGUE_SLOGAN_PLACEHOLDER"; maxLength: 64 }
            Small { color: Theme.muted; textKey: "TXT_PANEL_CREATE_LEAGUE_PASSWORD" }
            PasswordField { id: password; placeholderKey: "TXT_PANEL_CREATE_LEAGUE_PASSWORD_PLACEHOLDER" }
            PasswordField { id: repeat; placeholderKey: "TXT_PANEL_CREATE_LEAGUE_PASSWORD_REPEAT" }
            PrimaryButton { id: create; textKey: "TXT_PANEL_CREATE_LEAGUE_BUTTON"; icon: "add"; Layout.topMargin: Theme.gap }
            PrimaryButton { id: update; textKey: "TXT_PANEL_LEAGUE_SETTINGS_SAVE"; icon: "check"; Layout.topMargin: Theme.gap }
            DangerButton { id: remove; textKey: "TXT_PANEL_LEAGUE_SETTINGS_DELETE"; icon: "delete_forever"; Layout.bottomMargin: Theme.edge }
        }
    }
}
