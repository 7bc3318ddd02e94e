import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Squad

TextBudgetController {
    id: root

    implicitHeight: Theme.headingSize
    Layout.fillWidth: true

    Body {
        width: amount.x - Theme.gap
        height: root.height
        text: root.name
        shrink: true
        color: root.earned ? Theme.text : Theme.muted
    }
    Body {
        id: amount
        x: root.width - amount.width
        height: root.height
        text: root.budget
        color: root.earned ? Theme.action : Theme.muted
        font.weight: Font.DemiBold
    }
}
