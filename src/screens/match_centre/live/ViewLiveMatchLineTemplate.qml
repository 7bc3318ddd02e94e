import QtQuick
import Kestrova.Ui
import Kestrova.Screens.MatchCentre

ViewLiveMatchLine {
    width: parent ? parent.width : 0
    height: Theme.stroke / 2

    Rectangle { anchors.fill: parent; color: Theme.line }
}
