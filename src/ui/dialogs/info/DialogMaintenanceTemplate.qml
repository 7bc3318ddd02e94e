import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

DialogMaintenance {
    id: root

    DialogFrame {
        icon: "construction"
        tone: Dialog.Warning

        // The notice's type sizes are in points, each three units of the canvas.
        Item {
            id: sheet
            readonly property int magnification: 3

            Layout.fillWidth: true
            implicitHeight: notice.implicitHeight * sheet.magnification

            Body {
                id: notice
                width: sheet.width / sheet.magnification
                scale: sheet.magnification
                transformOrigin: Item.TopLeft
                horizontalAlignment: Text.AlignHCenter
                rich: true
                wrap: true
                text: root.mainText.trim()
                font.pixelSize: Theme.bodySize / sheet.magnification
                font.hintingPreference: Font.PreferNoHinting
            }
        }
    }
}
