import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogUsernameChanging {
    iFPrompt: field
    content: frame.card

    YesNoFrame {
        id: frame
        icon: "edit"
        tone: Dialog.Success

        TextField { id: field; placeholderKey: "TXT_TEAM_NAME_PLACEHOLDER"; maxLength: 24; Layout.topMargin: Theme.step }
    }
}
