pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Banners
import Kestrova.Screens.Predictions

ViewEventsAnimationFootballSeerMan {
    id: root

    contentHomeTeam: home
    contentAwayTeam: away
    txtDrawRate: drawRate
    btnHomeTeam: pickHome
    btnAwayTeam: pickAway
    btnDraw: pickDraw
    homeAnimatedPart: pickHome
    awayAnimatedPart: pickAway
    drawAnimatedPart: pickDraw
    face: card
    banner: sponsor
    rateView: rates
    anchors.fill: parent

    ColumnCard {
        id: card
        width: root.width
        color: Theme.surface

        Row {
            spacing: Theme.step
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: root.dotCount

                Rectangle {
                    id: dot
                    required property int index
                    readonly property bool current: dot.index === root.currentDot
                    readonly property bool done: dot.index < root.currentDot || (dot.index > root.currentDot && root.dotsCompleted)

                    readonly property bool previous: dot.index === root.currentDot - 1

                    width: dot.current ? 48 : Theme.gap
                    height: Theme.gap
                    radius: height / 2
                    color: dot.current ? Theme.action : dot.done ? Theme.alpha(Theme.action, 0.5) : Theme.line
                    // The current dot lands from a little larger; the one just done gives a short beat.
                    onCurrentChanged: if (dot.current) arrive.restart()
                    onPreviousChanged: if (dot.previous) beat.restart()

                    Behavior on width { NumberAnimation { duration: 200 } }
                    SequentialAnimation {
                        id: arrive
                        PropertyAction { target: dot; property: "scale"; value: 1.3 }
                        NumberAnimation { target: dot; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBounce }
                    }
                    SequentialAnimation {
                        id: beat
                        NumberAnimation { target: dot; property: "scale"; to: 1.3; duration: 100; easing.type: Easing.OutBounce }
                        NumberAnimation { target: dot; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutBounce }
                    }
                }
            }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            // Each team's block and the middle pick their side too.
            ViewEventsAnimationSeerPartsTemplate {
                tag: "home"
                textKey: "TXT_SEER_CHOICE_HOME"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: home.implicitHeight
                Layout.alignment: Qt.AlignTop

                TeamInfoTableContentManTemplate { id: home; width: parent.width }
            }
            ViewEventsAnimationSeerPartsTemplate {
                tag: "draw"
                textKey: "TXT_SEER_CHOICE_DRAW"
                Layout.fillWidth: false
                Layout.preferredWidth: 200
                Layout.maximumWidth: 200
                Layout.preferredHeight: middle.implicitHeight
                Layout.alignment: Qt.AlignVCenter

                ColumnLayout {
                    id: middle
                    width: parent.width
                    spacing: Theme.step

                    Title { text: "VS"; color: Theme.muted; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
                    ShareBar { share: root.drawShare; ink: Theme.info; Layout.fillWidth: true }
                    Caption { id: drawRate; horizontalAlignment: Text.AlignHCenter; shrink: true; Layout.fillWidth: true }
                }
            }
            ViewEventsAnimationSeerPartsTemplate {
                tag: "away"
                textKey: "TXT_SEER_CHOICE_AWAY"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: away.implicitHeight
                Layout.alignment: Qt.AlignTop

                TeamInfoTableContentManTemplate { id: away; width: parent.width }
            }
        }
        Caption { textKey: "TXT_SEER_PICK_PROMPT"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        ButtonRow {
            id: picks

            // The three picks read at one size.
            evenText: true

            SecondaryButton { id: pickHome; icon: "home"; textKey: "TXT_SEER_CHOICE_HOME"; textSize: picks.evenSize }
            SecondaryButton { id: pickDraw; icon: "drag_handle"; textKey: "TXT_SEER_CHOICE_DRAW"; textSize: picks.evenSize }
            SecondaryButton { id: pickAway; icon: "flight_takeoff"; textKey: "TXT_SEER_CHOICE_AWAY"; textSize: picks.evenSize }
        }
        ViewBannerSourceTemplate { id: sponsor; Layout.fillWidth: true; Layout.preferredHeight: sponsor.width * implicitHeight / implicitWidth }
        RateViewTemplate { id: rates; visible: false; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }
    }
}
