import QtQuick
import Kestrova.Ui

SeasonSelectionHeaderView {
    btnBack: bar.backButton
    btnInfo: bar.infoButton
    viewDropdown: bar.dropdown
    width: parent.width
    height: Theme.headerHeight

    SelectionHeaderBar { id: bar }
}
