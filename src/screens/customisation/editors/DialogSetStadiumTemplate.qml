import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Customisation

// The editor over the whole screen, for the tutorial's step.
DialogSetStadium {
    editor: inner

    Backdrop {}
    PanelStadiumControllerTemplate { id: inner }
}
