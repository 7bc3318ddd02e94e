import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

PanelStadiumCrowd {
    id: root
    stand: grandstand
    frontRow: fans
    btnGoal: goal
    btnMiss: miss
    btnBack: bar.backButton

    Backdrop {}
    PageBar { id: bar; titleKey: "TXT_CROWD_TITLE" }
    ScreenBody {
        anchors.topMargin: Theme.headerHeight

        Space {
            id: sun
            x: parent.width - 220
            y: Theme.gap
            width: 160
            height: 160
            Picture { anchors.fill: parent; art: "crowd-sun" }
        }
        // The stand as it was laid out; at its start it is drawn in batches.
        GrandstandCreator {
            id: grandstand
            // Under the sun, which would otherwise shine over the top rows.
            anchors.top: sun.bottom
            width: parent.width
            height: 760
            step: stepLook
            seat: seatLook
            rail: railLook
            spectator: [lookOne, lookTwo]

            Picture { id: stepLook; visible: false; art: "crowd-step" }
            Picture { id: seatLook; visible: false; art: "crowd-seat" }
            Picture { id: railLook; visible: false; art: "crowd-rail" }
            Picture { id: lookOne; visible: false; art: "crowd-fan-1" }
            Picture { id: lookTwo; visible: false; art: "crowd-fan-2" }
        }
        Card {
            y: fans.y - Theme.gap
            width: parent.width
            height: fans.height + 2 * Theme.gap
            color: Theme.raised
        }
        SentimentHandler {
            id: fans
            y: grandstand.y + grandstand.height + 2 * Theme.gap
            width: parent.width
            height: 120
            spectators: [
                Spectators { emotions: ["crowd-cheer-1", "crowd-cheer-2", "crowd-sad-1", "crowd-sad-2"] },
                Spectators { emotions: ["crowd-cheer-2", "crowd-cheer-1", "crowd-sad-2", "crowd-sad-1"] }
            ]

            // Side by side, the variations taking turns.
            Repeater {
                model: 10

                Picture {
                    id: fan
                    required property int index
                    x: 12 + index * 97
                    width: 90
                    height: 120

                    SpectatorEditor { m_meshRenderer: fan }
                }
            }
        }
        ButtonRow {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.edge

            SecondaryButton { id: miss; textKey: "TXT_CROWD_MISS"; icon: "sentiment_dissatisfied" }
            PrimaryButton { id: goal; textKey: "TXT_CROWD_GOAL"; icon: "sports_soccer" }
        }
    }
}
