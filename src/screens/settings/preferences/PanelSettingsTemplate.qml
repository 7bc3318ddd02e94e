import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Settings

PanelSettings {
    toggleMusicSetting: music
    toggleSoundSetting: effects
    ddLanguage: language
    btnClose: bar.backButton
    objLinkYourAccount: guest
    btnGSMLinkYourAccount: phone
    btnGoogleLinkYourAccount: games
    btnAppleLinkYourAccount: apple
    btnOpenKVKK: notice
    btnOpenTermsOfUsage: terms
    objGear: gear
    objGearNormalScale: 1
    objGearSmallScale: 0.7

    Backdrop {}
    ScreenBody {
        sideMargin: 0

        PageBar { id: bar; titleKey: "TXT_PANEL_SETTINGS_TITLE" }

        ScrollColumn {
            anchors { fill: parent; topMargin: bar.height }
            sidePadding: Theme.edge
            endPadding: Theme.edge
            spacing: Theme.gap

            IconDisc { id: gear; icon: "settings"; tone: Theme.info; size: Theme.headerHeight; Layout.alignment: Qt.AlignHCenter }

            Caption { textKey: "TXT_PANEL_SETTINGS_SOUND"; Layout.topMargin: Theme.step }
            ColumnCard {
                Switch { id: music; textKey: "TXT_PANEL_SETTINGS_MUSIC" }
                Divider {}
                Switch { id: effects; textKey: "TXT_PANEL_SETTINGS_EFFECTS" }
            }

            Caption { textKey: "TXT_PANEL_SETTINGS_LANGUAGE"; Layout.topMargin: Theme.step }
            ViewDropdownTemplate { id: language }

            ColumnLayout {
                id: guest

                spacing: Theme.gap
                Layout.fillWidth: true
                Layout.topMargin: Theme.step

                Caption { textKey: "TXT_PANEL_SETTINGS_GUEST" }
                Paragraph { textKey: "TXT_PANEL_SETTINGS_GUEST_TEXT"; color: Theme.muted }
                MenuRow { id: phone; icon: "smartphone"; textKey: "TXT_PANEL_SETTINGS_LINK_PHONE" }
                MenuRow { id: games; icon: "sports_esports"; textKey: "TXT_PANEL_SETTINGS_LINK_GAMES" }
                MenuRow { id: apple; icon: "lock"; textKey: "TXT_PANEL_SETTINGS_LINK_APPLE" }
            }

            Caption { textKey: "TXT_PANEL_SETTINGS_LEGAL"; Layout.topMargin: Theme.step }
            MenuRow { id: notice; icon: "verified_user"; textKey: "TXT_PANEL_SETTINGS_KVKK" }
            MenuRow { id: terms; icon: "gavel"; textKey: "TXT_PANEL_SETTINGS_TERMS" }
        }
    }
}
