import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Customisation

// The editor over the whole screen, for the tutorial's step.
DialogSetArma {
    editor: inner

    Backdrop {}
    PanelArmaControllerTemplate { id: inner; tutorialVariant: true }
}
