import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Daily
// An option of the weekly survey.

ViewBtnOption {
    id: root

    _btn: card
    txtContent: card.label
    Layout.fillWidth: true
    implicitHeight: card.implicitHeight

    ChoiceCard { id: card; anchors.fill: parent; mark: root.mark }
}
