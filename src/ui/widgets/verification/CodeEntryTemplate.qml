pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

CodeEntry {
    id: root

    iFVerify: code
    btnBoxes: boxes
    btnSend: send
    btnSendAgain: again
    txtTimer: timer
    implicitHeight: parts.implicitHeight
    Layout.fillWidth: true

    InputField { id: code; opacity: 0; digitsOnly: true; maxLength: root.codeLength; placeholderKey: "TXT_CODE_ENTRY_CODE" }

    ColumnLayout {
        id: parts

        width: root.width
        spacing: Theme.edge

        Button {
            id: boxes

            readonly property real boxWidth: Math.min(Theme.rowHeight + Theme.gap, (root.width + Theme.gap) / root.codeLength - Theme.gap)

            textKey: "TXT_CODE_ENTRY_CODE"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.rowHeight + Theme.edge

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Repeater {
                    model: root.codeLength

                    Card {
                        id: box

                        required property int index
                        readonly property bool next: code.editing && box.index === code.text.length

                        width: boxes.boxWidth
                        height: boxes.height
                        color: boxes.pressed ? Theme.raised : Theme.surface
                        border.width: box.next ? Theme.stroke : 2
                        border.color: box.next ? Theme.action : Theme.line

                        Rectangle {
                            anchors.centerIn: parent
                            visible: box.index < code.text.length
                            width: Theme.edge
                            height: Theme.edge
                            radius: Theme.edge / 2
                            color: Theme.text
                        }
                    }
                }
            }
        }

        ColumnCard {
            padding: Theme.gap

            RowLayout {
                spacing: Theme.gap

                ProgressRing {
                    value: root.fill
                    color: root.fill > 0.25 ? Theme.info : Theme.gold
                    Layout.leftMargin: Theme.step
                    Layout.preferredWidth: Theme.chipHeight + Theme.step
                    Layout.preferredHeight: Theme.chipHeight + Theme.step
                }

                ColumnLayout {
                    spacing: 0

                    Caption { textKey: "TXT_CODE_ENTRY_TIME_LEFT"; Layout.fillWidth: true }
                    Heading { id: timer; Layout.fillWidth: true }
                }

                SmallButton { id: again; icon: "refresh"; textKey: "TXT_CODE_ENTRY_SEND_AGAIN" }
            }
        }

        PrimaryButton { id: send; textKey: "TXT_CODE_ENTRY_SEND" }
    }
}
