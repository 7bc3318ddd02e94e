import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

DialogStandardInfo {
    id: root

    linesParent: lines
    btnNo: done
    btnYes: useProductButton
    closeButton: frame.closeButton

    DialogFrame {
        id: frame
        icon: root.icon
        tone: root.tone
        title: root.title
        closable: true
        buttons: [
            SecondaryButton { id: done; text: root.txtButtonNo; color: root.offersUse ? Theme.line : Theme.action },
            PrimaryButton { id: useProductButton; visible: root.offersUse; text: root.txtButtonYes }
        ]

        Column { id: lines; spacing: Theme.step; Layout.fillWidth: true; Layout.preferredWidth: 0; Layout.minimumHeight: Theme.step }
        Divider { visible: root.hasInfoLine }
        DialogText { visible: root.infoText !== ""; text: root.infoText; rich: true; font.pixelSize: Theme.captionSize }
    }
}
