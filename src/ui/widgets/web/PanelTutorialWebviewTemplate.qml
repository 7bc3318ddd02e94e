import QtQuick
import Kestrova.Ui

PanelTutorialWebview {
    id: root
    readonly property var guides: ["seer", "tournament", "woman-seer", "fan-league", "star-hunt", "ten-out-of-ten", "budget"]

    btnBack: bar.backButton
    // By its file name, so that the web engine is loaded only now.
    onGuidesAddressChanged: page.setSource("EmbeddedPage.qml", {address: root.guidesAddress + root.guides[root.variant]})

    Backdrop {}
    PageBar { id: bar; titleKey: "TXT_GUIDE_TITLE" }
    Loader { id: page; anchors { fill: parent; topMargin: bar.height } }
    EmptyState { anchors.centerIn: parent; visible: page.item === null; icon: "cloud_off"; textKey: "TXT_GUIDE_FAILED" }
}
