import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

PanelInfoDetail {
    id: root
    backButton: back

    DialogFrame {
        icon: "menu_book"
        title: root.title
        buttons: PrimaryButton { id: back; textKey: "TXT_OK" }

        ScrollColumn {
            Layout.maximumHeight: root.height * 0.5
            Paragraph { text: root.description; rich: true }
        }
    }
}
