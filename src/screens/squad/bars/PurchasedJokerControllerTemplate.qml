import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Squad

PurchasedJokerController {
    jokerIcons: [first, second, third, fourth, fifth, sixth]

    component Joker: Picture {
        width: 60
        height: 60
        opacity: grey ? 0.3 : 1
    }

    Card { anchors.fill: parent }
    Grid {
        anchors.centerIn: parent
        columns: 3
        columnSpacing: Theme.gap - 4
        rowSpacing: 4

        Joker { id: first }
        Joker { id: second }
        Joker { id: third }
        Joker { id: fourth }
        Joker { id: fifth }
        Joker { id: sixth }
    }
}
