import QtQuick
import Kestrova.Ui

// A rounded surface.
Rectangle {
    radius: Theme.radius
    color: Theme.surface
}
