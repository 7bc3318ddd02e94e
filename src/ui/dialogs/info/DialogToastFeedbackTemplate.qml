import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

DialogToastFeedback {
    id: root
    view: toast

    CardButton {
        id: toast
        x: Theme.edge
        y: (Theme.padding + toast.height) * root.travel - toast.height
        width: root.width - 2 * Theme.edge
        height: parts.implicitHeight + 2 * Theme.gap
        text: root.description
        color: Theme.line

        RowLayout {
            id: parts
            anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.padding }
            spacing: Theme.gap

            IconDisc { icon: "notifications"; tone: Theme.action; size: 96 }
            Paragraph { text: root.description; rich: true; color: Theme.text; font.weight: Font.DemiBold }
        }
    }
}
