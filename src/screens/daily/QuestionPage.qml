import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The page of a question and its choices, under a bar with the close button; `extra` holds what follows the choices.
Item {
    id: root

    property alias titleKey: heading.textKey
    property alias resultKey: resultNote.textKey
    readonly property alias closeButton: close
    readonly property alias question: questionText
    readonly property alias choices: choiceColumn
    readonly property alias result: resultNote
    default property alias extra: tail.data

    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.edge
            Layout.rightMargin: Theme.gap
            Layout.preferredHeight: Theme.headerHeight
            spacing: Theme.step

            Title { id: heading; Layout.fillWidth: true; shrink: true }
            CloseButton { id: close }
        }
        ScrollColumn {
            id: list
            sidePadding: Theme.edge
            endPadding: Theme.edge
            spacing: Theme.gap

            ColumnCard {
                Heading { id: questionText; Layout.fillWidth: true; wrap: true }
                Pill { id: resultNote; icon: "history"; textKey: "TXT_PANEL_QUESTION_ANSWERED"; ink: Theme.info; visible: false }
            }
            ColumnLayout { id: choiceColumn; Layout.fillWidth: true; spacing: Theme.step }
            ColumnLayout { id: tail; Layout.fillWidth: true; spacing: Theme.gap }
        }
    }
}
