import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The four figures at the right of a club's row, or the headings over them.
Item {
    id: root

    property bool heading: false
    property alias played: playedText
    property alias goals: goalsText
    property alias difference: differenceText
    property alias points: pointsText

    Row {
        anchors { right: parent.right; rightMargin: Theme.step; verticalCenter: parent.verticalCenter }

        Caption { id: playedText; width: 84; height: 60; horizontalAlignment: Text.AlignHCenter }
        Caption { id: goalsText; width: 132; height: 60; shrink: true; horizontalAlignment: Text.AlignHCenter }
        Caption { id: differenceText; width: 96; height: 60; horizontalAlignment: Text.AlignHCenter }
        Label {
            id: pointsText
            width: 102
            height: 60
            horizontalAlignment: Text.AlignHCenter
            color: root.heading ? Theme.muted : Theme.text
            font { family: Theme.textFamily; pixelSize: root.heading ? Theme.captionSize : Theme.strongSize; weight: Font.Bold }
        }
    }
}
