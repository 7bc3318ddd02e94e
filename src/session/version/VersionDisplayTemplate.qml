import QtQuick
import Kestrova.Session
import Kestrova.Ui

VersionDisplay {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 2 * Theme.padding
    versionDisplayText: caption

    Small { id: caption; anchors.centerIn: parent; color: Theme.muted }
}
