import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.MatchCentre

DialogMatchCenterFixture {
    btnClose: close

    DialogFrame {
        icon: "event"

        DialogTitle { textKey: "TXT_DIALOG_MATCH_CENTER_FIXTURE_TITLE" }
        DialogText { textKey: "TXT_DIALOG_MATCH_CENTER_FIXTURE_TEXT"; Layout.fillWidth: true }
        buttons: PrimaryButton { id: close; textKey: "TXT_DIALOG_MATCH_CENTER_FIXTURE_CLOSE" }
    }
}
