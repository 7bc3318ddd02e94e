import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Daily
// An answer of the question of the day.

ViewBtnAnswer {
    id: root

    _btn: card
    txtContent: card.label
    Layout.fillWidth: true
    implicitHeight: card.implicitHeight

    ChoiceCard { id: card; anchors.fill: parent; mark: root.mark }
}
