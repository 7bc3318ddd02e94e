import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Predictions

// A partner's rates for the match, and its page.
RateView {
    id: root

    homeRateText: home.label
    awayRateText: away.label
    drawRateText: draw.label
    buttonText: moreText
    headerText: title
    button: more
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        spacing: Theme.step

        Caption { id: title; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.step
            Layout.fillWidth: true

            Pill { id: home; icon: "home"; color: Theme.raised; Layout.fillWidth: true }
            Pill { id: draw; icon: "drag_handle"; color: Theme.raised; Layout.fillWidth: true }
            Pill { id: away; icon: "flight_takeoff"; color: Theme.raised; Layout.fillWidth: true }
        }
        CardButton {
            id: more
            text: moreText.text
            color: Theme.raised
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch

            Body { id: moreText; anchors.centerIn: parent; color: Theme.action }
        }
    }
}
