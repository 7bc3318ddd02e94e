import QtQuick
import Kestrova.Ui

ArenaSelectionHeaderView {
    btnBack: bar.backButton
    btnInfo: bar.infoButton
    viewDropdown: bar.dropdown
    width: parent.width
    height: Theme.headerHeight

    SelectionHeaderBar { id: bar }
}
