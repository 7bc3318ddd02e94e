import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FanLeague

DialogHowToAndRulesFanLeague {
    id: root

    btnChangeTribune: change
    txtTribuneChangeRemaining: remaining.label

    DialogFrame {
        id: frame
        icon: "stadium"
        title: heading.text
        closable: true

        HowToAndRulesParts { howToPlay: howTo; rules: rules; close: frame.closeButton }
        Label { id: heading; visible: false; textKey: "TXT_FAN_LEAGUE_HOW_TO_TITLE" }
        Segmented {
            Layout.fillWidth: true

            SegmentButton { id: howTo; textKey: "TXT_DIALOG_HOW_TO_PLAY"; selected: root.page === 0; Layout.fillWidth: true }
            SegmentButton { id: rules; textKey: "TXT_DIALOG_HOW_TO_RULES"; selected: root.page === 1; Layout.fillWidth: true }
        }
        Paragraph { textKey: root.page === 0 ? "TXT_FAN_LEAGUE_HOW_TO_TEXT" : "TXT_FAN_LEAGUE_RULES_TEXT" }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Caption { textKey: "TXT_DIALOG_PANEL_FANLEAGUE_ASISTANT_REMAINING"; Layout.fillWidth: true }
            Pill { id: remaining; icon: "swap_horiz"; ink: Theme.gold; color: Theme.raised }
        }
        PrimaryButton { id: change; icon: "swap_horiz"; textKey: "TXT_PANEL_DIALOG_FAN_LEAGUE_ASISTANT_TRIBUNE_CHANGE" }
    }
}
