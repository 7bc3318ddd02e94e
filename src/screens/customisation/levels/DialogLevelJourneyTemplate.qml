import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Customisation

DialogLevelJourney {
    closeButton: frame.closeButton
    infoButton: info
    items: [level0, level1, level2, level3, level4, level5]

    DialogFrame {
        id: frame
        closable: true
        icon: "military_tech"
        tone: Dialog.Success
        buttons: SecondaryButton { id: info; textKey: "TXT_LEVEL_JOURNEY_INFO"; icon: "info" }

        DialogTitle { textKey: "TXT_LEVEL_JOURNEY_TITLE" }
        ColumnLayout {
            spacing: Theme.step
            Layout.fillWidth: true

            LevelJourneyItemTemplate { id: level0 }
            LevelJourneyItemTemplate { id: level1 }
            LevelJourneyItemTemplate { id: level2 }
            LevelJourneyItemTemplate { id: level3 }
            LevelJourneyItemTemplate { id: level4 }
            LevelJourneyItemTemplate { id: level5 }
        }
    }
}
