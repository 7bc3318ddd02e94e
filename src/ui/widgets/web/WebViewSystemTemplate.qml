import QtQuick
import Kestrova.Engine
import Kestrova.Ui

WebViewSystem {
    pageArea: area
    // The web engine's items lie below it, out of the scene's walks.
    SealedItem { id: area; anchors.fill: parent }
}
