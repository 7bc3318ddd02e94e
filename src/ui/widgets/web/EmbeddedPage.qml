import QtQuick
import QtWebEngine
import Kestrova.Engine
import Kestrova.Ui

// A web page, with a spinner until it has come and a message if it does not.
Item {
    id: root
    required property url address
    property bool failed: false

    // The engine's own items lie below the view, out of the scene's walks.
    SealedItem {
        anchors.fill: parent
        visible: !root.failed

        WebEngineView {
            id: view
            anchors.fill: parent
            url: root.address
            backgroundColor: Theme.night
            // The canvas is about three times as wide as a phone's page.
            zoomFactor: 2.75
            onLoadingChanged: load => root.failed = load.status === WebEngineView.LoadFailedStatus
            onContextMenuRequested: request => request.accepted = true
        }
    }
    Spinner { anchors.centerIn: parent; visible: view.loading }
    EmptyState { anchors.centerIn: parent; visible: root.failed; icon: "cloud_off"; textKey: "TXT_GUIDE_FAILED" }
}
