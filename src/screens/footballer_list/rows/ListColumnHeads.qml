import QtQuick
import Kestrova.Ui

// Names the figures of the rows below it, and lights the one that orders them.
Item {
    id: root

    property string sortKey
    property alias subjectKey: subject.textKey
    property bool weekly

    implicitHeight: 84

    component Head: Caption {
        property bool lit

        height: 42
        horizontalAlignment: Text.AlignRight
        color: lit ? Theme.action : Theme.muted
        font.pixelSize: Theme.smallSize
        font.weight: lit ? Font.Bold : Font.Normal
    }

    Head { id: subject; lit: root.sortKey === "firstName" }
    Head { y: 42; textKey: "TXT_PLAYER_SELECTION_COLUMN_FIXTURE" }
    Head {
        anchors { right: parent.right; rightMargin: 276 }
        textKey: root.weekly ? "TXT_PLAYER_SELECTION_ORDER_WEEKLY_POINTS" : "TXT_PLAYER_SELECTION_COLUMN_POINTS"
        lit: root.weekly || root.sortKey === "totalPoint"
    }
    Head {
        y: 42
        anchors { right: parent.right; rightMargin: 276 }
        textKey: "TXT_PLAYER_SELECTION_ORDER_INDEX"
        lit: root.sortKey === "kestrovaEndex"
    }
    Head {
        anchors { right: parent.right; rightMargin: Theme.padding }
        textKey: "TXT_PLAYER_SELECTION_ORDER_PRICE"
        lit: root.sortKey === "weeklyPrice"
    }
    Head {
        y: 42
        anchors { right: parent.right; rightMargin: Theme.padding }
        textKey: "TXT_PLAYER_SELECTION_ORDER_PREFERENCE"
        lit: root.sortKey === "preferenceRate"
    }
}
