import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// Under a field: why what was typed there, or the state of the screen, keeps a control from being used. It takes
// no room while it has nothing to say.
Caption {
    Layout.fillWidth: true
    color: Theme.gold
    wrap: true
    visible: text !== ""
}
