import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The introduction of the question of the day and of the survey: what it is, the conditions, and the way in. While
// `empty` there is nothing to go in to, and it says so, with only the close button.
Item {
    id: root

    property string icon
    property string titleKey
    property string textKey
    property bool empty: false
    property string emptyTitleKey
    property string emptyTextKey
    readonly property alias closeButton: close
    readonly property alias conditionsButton: conditions
    readonly property alias seeButton: see

    anchors.fill: parent

    ColumnLayout {
        anchors { fill: parent; margins: Theme.edge }
        spacing: Theme.gap

        CloseButton { id: close; Layout.alignment: Qt.AlignRight }
        Item { Layout.fillHeight: true }
        IconDisc { icon: root.empty ? "event_busy" : root.icon; tone: root.empty ? Theme.muted : Theme.gold; size: 240; Layout.alignment: Qt.AlignHCenter }
        Title { textKey: root.empty ? root.emptyTitleKey : root.titleKey; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrap: true }
        Paragraph { textKey: root.empty ? root.emptyTextKey : root.textKey; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        Item { Layout.fillHeight: true }
        TextButton { id: conditions; visible: !root.empty; textKey: "TXT_DAILY_COMPETITION_CONDITIONS"; Layout.alignment: Qt.AlignHCenter }
        PrimaryButton { id: see; visible: !root.empty; textKey: "TXT_DAILY_SEE_QUESTION" }
    }
}
