import QtQuick
import Kestrova.Engine
import Kestrova.Session
import Kestrova.Ui

MaintenanceScene {
    anchors.fill: parent

    Backdrop {}
    Picture { anchors.centerIn: parent; width: 1080; height: 2520; art: "curtain-stadium" }
}
