import QtQuick
import Kestrova.Ui

DialogPrompt {
    iFPrompt: field

    YesNoFrame {
        TextField { id: field; placeholderKey: "TXT_DIALOG_PROMPT_PLACEHOLDER" }
    }
}
