import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The whole look of a DialogHowToAndRules. Its children follow the two choices.
DialogFrame {
    id: frame
    readonly property DialogHowToAndRules chooser: frame.parent as DialogHowToAndRules

    icon: ["help_outline", "emoji_events", "auto_awesome"][frame.chooser.variant] ?? "help_outline"
    title: heading.text
    closable: true

    HowToAndRulesParts { howToPlay: howTo; rules: rules; close: frame.closeButton }
    Label { id: heading; visible: false; textKey: "TXT_DIALOG_HOW_TO_TITLE" }
    MenuRow { id: howTo; icon: "sports_soccer"; textKey: "TXT_DIALOG_HOW_TO_PLAY" }
    MenuRow { id: rules; icon: "gavel"; textKey: "TXT_DIALOG_HOW_TO_RULES" }
}
