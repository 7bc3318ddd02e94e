import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The introduction of the question of the day and of the survey: what it is, the conditions, and the way in.
Item {
    id: root

    property alias icon: disc.icon
    property alias titleKey: heading.textKey
    property alias textKey: body.textKey
    readonly property alias closeButton: close
    readonly property alias conditionsButton: conditions
    readonly property alias seeButton: see

    anchors.fill: parent

    ColumnLayout {
        anchors { fill: parent; margins: Theme.edge }
        spacing: Theme.gap

        CloseButton { id: close; Layout.alignment: Qt.AlignRight }
        Item { Layout.fillHeight: true }
        IconDisc { id: disc; tone: Theme.gold; size: 240; Layout.alignment: Qt.AlignHCenter }
        Title { id: heading; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrap: true }
        Paragraph { id: body; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        Item { Layout.fillHeight: true }
        TextButton { id: conditions; textKey: "TXT_DAILY_COMPETITION_CONDITIONS"; Layout.alignment: Qt.AlignHCenter }
        PrimaryButton { id: see; textKey: "TXT_DAILY_SEE_QUESTION" }
    }
}
