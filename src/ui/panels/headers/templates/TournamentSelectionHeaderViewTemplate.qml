import QtQuick
import Kestrova.Ui

TournamentSelectionHeaderView {
    btnBack: bar.backButton
    btnInfo: bar.infoButton
    viewDropdown: field
    width: parent.width
    height: Theme.headerHeight

    HeaderBar {
        id: bar
        titleKey: "TXT_HEADER_TOURNAMENT"

        DropdownChip { id: field }
    }
}
