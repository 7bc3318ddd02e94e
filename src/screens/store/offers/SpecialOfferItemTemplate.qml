import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// One product of an offer: its icon over its name.
SpecialOfferItem {
    textProductName: name
    imageProduct: icon
    implicitWidth: 240
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.step

        Picture { id: icon; placeholder: "joker-mystery"; Layout.preferredWidth: 132; Layout.preferredHeight: 132; Layout.alignment: Qt.AlignHCenter }
        Small { id: name; wrap: true; maximumLineCount: 2; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    }
}
