import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Customisation

// The editor over the whole screen, for the tutorial's step.
DialogSetStadium {
    editor: inner

    Backdrop {}
    PanelStadiumControllerTemplate {
        id: inner
        // The finger above the save button stands clear of the last strip's chosen cell.
        saveRoom: Theme.buttonHeight * 1.25 + Theme.gap
    }
}
