import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Squad

DialogCreateTeamExitWithoutSaving {
    btnCancel: cancel
    btnSave: save
    btnWithoutSaving: discard

    DialogFrame {
        icon: "warning"
        tone: Dialog.Warning

        DialogTitle { textKey: "TXT_DIALOG_UNSAVED_SQUAD_TITLE"; Layout.topMargin: Theme.step }
        DialogText { textKey: "TXT_CREATE_TEAM_UNSAVED_TEXT" }
        PrimaryButton { id: save; textKey: "TXT_SAVE"; Layout.topMargin: Theme.gap }
        SecondaryButton { id: discard; textKey: "TXT_CREATE_TEAM_WITHOUT_SAVING" }
        TextButton { id: cancel; textKey: "TXT_CANCEL"; ink: Theme.muted; Layout.fillWidth: true }
    }
}
