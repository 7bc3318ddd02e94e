import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

CustomizationColorController {
    m_scrollRectFront: front
    m_scrollRectBack: back
    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.step

        Caption { textKey: "TXT_WIZARD_FIRST_COLOUR" }
        ScrollView {
            horizontal: true
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            Row { id: front }
        }
        Caption { textKey: "TXT_WIZARD_SECOND_COLOUR" }
        ScrollView {
            horizontal: true
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            Row { id: back }
        }
    }
}
