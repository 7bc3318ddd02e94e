import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// One of the three steps of the first run: a picture in whatever room is left, a title, a line, this item's children
// and the step's button.
ColumnLayout {
    id: step

    default property alias items: content.data
    property int number
    property alias art: picture.art
    property alias titleKey: title.textKey
    property alias textKey: line.textKey
    property alias buttonKey: advance.textKey
    readonly property alias button: advance

    anchors { fill: parent; margins: Theme.edge }
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap

        Picture { art: "logo"; Layout.preferredWidth: Theme.chipHeight; Layout.preferredHeight: Theme.touch }
        Heading { text: "KESTROVA"; font.letterSpacing: 3; Layout.fillWidth: true }
    }

    Picture {
        id: picture

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        Layout.leftMargin: -Theme.edge
        Layout.rightMargin: -Theme.edge
    }

    Figure { id: title; wrap: true; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    DialogText { id: line }
    ColumnLayout { id: content; spacing: Theme.gap; Layout.topMargin: Theme.gap; Layout.fillHeight: false }
    // The steps are taken with the button, so they are counted rather than shown as pages to swipe.
    Caption {
        textKey: "TXT_FIRST_RUN_STEP_" + step.number
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.margins: Theme.gap
    }
    PrimaryButton { id: advance }
}
