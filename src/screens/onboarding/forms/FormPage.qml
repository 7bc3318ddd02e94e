import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A title bar, an icon and a line that says what to do, over this item's children.
Item {
    id: page

    default property alias items: form.data
    property alias titleKey: bar.titleKey
    property alias icon: disc.icon
    property alias headingKey: heading.textKey
    property alias descriptionKey: hint.textKey
    readonly property alias description: hint
    readonly property alias backButton: bar.backButton

    anchors.fill: parent

    Picture { anchors.bottom: parent.bottom; width: page.width; height: 420; art: "onboarding-turf" }
    PageBar { id: bar }

    ScrollColumn {
        anchors { fill: parent; topMargin: bar.height }
        sidePadding: Theme.edge
        startPadding: Theme.edge
        endPadding: Theme.edge

        Rectangle {
            radius: width / 2
            color: Theme.alpha(Theme.action, 0.06)
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: disc.size + 2 * Theme.padding
            Layout.preferredHeight: disc.size + 2 * Theme.padding

            IconDisc { id: disc; anchors.centerIn: parent; size: Theme.headerHeight; tone: Theme.action }
        }

        DialogTitle { id: heading; Layout.topMargin: Theme.step }
        DialogText { id: hint }
        ColumnLayout { id: form; spacing: Theme.edge; Layout.topMargin: Theme.edge }
    }
}
