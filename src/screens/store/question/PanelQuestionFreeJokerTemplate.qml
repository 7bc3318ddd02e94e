import QtQuick
import Kestrova.Screens.Store
import Kestrova.Ui

PanelQuestionFreeJoker {
    content: body

    Backdrop {}
    ScreenBody { id: body }
}
