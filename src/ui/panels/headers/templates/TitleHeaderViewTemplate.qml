import QtQuick
import Kestrova.Ui

TitleHeaderView {
    id: root

    btnBack: bar.backButton
    btnInfo: bar.infoButton
    width: parent.width
    height: Theme.headerHeight

    HeaderBar { id: bar; title: root.title }
}
