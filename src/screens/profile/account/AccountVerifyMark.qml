import QtQuick
import Kestrova.Ui

// Whether an address is verified; while it is not, a tap asks for a code.
IconButton {
    property bool verified: false

    icon: verified ? "verified" : "error"
    ink: verified ? Theme.action : Theme.gold
    color: Theme.clear
    textKey: verified ? "TXT_ACCOUNT_VERIFIED" : "TXT_ACCOUNT_VERIFY"
}
