import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

// A page of the wizard: one picker over the pictures of one thing and, below them, that thing's two colours.
PanelController {
    id: picker

    property int type
    property real cellHeight: 168

    m_panelData: [place]

    PickerData { id: place; customizationPanelType: picker.type; targetGameObject: pictures; colorParent: colours }
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.step

        Caption { textKey: "TXT_WIZARD_PICTURE" }
        ScrollView {
            horizontal: true
            Layout.fillWidth: true
            Layout.preferredHeight: picker.cellHeight
            Row { id: pictures }
        }
        Item {
            id: colours
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
