import QtQuick
import Kestrova.Ui

// "Not verified", which is also a way to ask for a code.
TextButton {
    textKey: "TXT_ACCOUNT_NOT_VERIFY"
    ink: Theme.gold
}
