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
            spectator: [lookOne, lookTwo]

            Picture { id: lookOne; visible: false; width: 44; height: 56; art: "crowd-fan-1" }
            Picture { id: lookTwo; visible: false; width: 44; height: 56; art: "crowd-fan-2" }
        Picture { objectName: "Step"; x: 0; y: 176; width: 984; height: 24; art: "crowd-step" }
        Picture { objectName: "Seat"; x: 18; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 22; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 87; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 91; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 156; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 160; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 225; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 294; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 298; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 363; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 367; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 432; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 436; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 501; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 505; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 570; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 574; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 639; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 643; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 708; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 777; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 781; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 846; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 850; y: 120; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 915; y: 150; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 919; y: 120; width: 44; height: 56 }
        Picture { objectName: "Step"; x: 0; y: 262; width: 984; height: 24; art: "crowd-step" }
        Picture { objectName: "Seat"; x: 18; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 22; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 87; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 91; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 156; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 160; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 225; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 294; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 298; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 363; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 367; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 432; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 436; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 501; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 505; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 570; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 574; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 639; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 643; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 708; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 777; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 781; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 846; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 850; y: 206; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 915; y: 236; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 919; y: 206; width: 44; height: 56 }
        Picture { objectName: "Step"; x: 0; y: 348; width: 984; height: 24; art: "crowd-step" }
        Picture { objectName: "Seat"; x: 18; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 22; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 87; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 91; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 156; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 160; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 225; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 294; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 298; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 363; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 367; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 432; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 436; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 501; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 505; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 570; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 574; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 639; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 643; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 708; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 777; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 781; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 846; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 850; y: 292; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 915; y: 322; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 919; y: 292; width: 44; height: 56 }
        Picture { objectName: "Step"; x: 0; y: 434; width: 984; height: 24; art: "crowd-step" }
        Picture { objectName: "Seat"; x: 18; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 22; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 87; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 91; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 156; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 160; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 225; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 294; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 298; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 363; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 367; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 432; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 436; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 501; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 505; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 570; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 574; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 639; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 643; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 708; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 777; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 781; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 846; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 850; y: 378; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 915; y: 408; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 919; y: 378; width: 44; height: 56 }
        Picture { objectName: "Step"; x: 0; y: 520; width: 984; height: 24; art: "crowd-step" }
        Picture { objectName: "Seat"; x: 18; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 22; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 87; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 91; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 156; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 160; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 225; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 294; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 298; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 363; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 367; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 432; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 436; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 501; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 505; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 570; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 574; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 639; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 643; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 708; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 777; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 781; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 846; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 850; y: 464; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 915; y: 494; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 919; y: 464; width: 44; height: 56 }
        Picture { objectName: "Step"; x: 0; y: 606; width: 984; height: 24; art: "crowd-step" }
        Picture { objectName: "Seat"; x: 18; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 22; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 87; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 91; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 156; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 160; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 225; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 294; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 298; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 363; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 367; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 432; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 436; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 501; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 505; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 570; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 574; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 639; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 643; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 708; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Seat"; x: 777; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 781; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 846; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 2"; x: 850; y: 550; width: 44; height: 56 }
        Picture { objectName: "Seat"; x: 915; y: 580; width: 52; height: 36; art: "crowd-seat" }
        Picture { objectName: "Spectator Variation 1"; x: 919; y: 550; width: 44; height: 56 }
        Picture { objectName: "Rail"; x: 0; y: 656; width: 984; height: 20; art: "crowd-rail" }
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

            Picture { id: fan0; objectName: "Active Emotions 0 0"; x: 12; y: 0; width: 90; height: 120; art: "crowd-cheer-1" }
            SpectatorEditor { m_meshRenderer: fan0 }
            Picture { id: fan1; objectName: "Active Emotions 1 1"; x: 109; y: 0; width: 90; height: 120; art: "crowd-cheer-2" }
            SpectatorEditor { m_meshRenderer: fan1 }
            Picture { id: fan2; objectName: "Active Emotions 0 2"; x: 206; y: 0; width: 90; height: 120; art: "crowd-cheer-1" }
            SpectatorEditor { m_meshRenderer: fan2 }
            Picture { id: fan3; objectName: "Active Emotions 1 3"; x: 303; y: 0; width: 90; height: 120; art: "crowd-cheer-2" }
            SpectatorEditor { m_meshRenderer: fan3 }
            Picture { id: fan4; objectName: "Active Emotions 0 4"; x: 400; y: 0; width: 90; height: 120; art: "crowd-cheer-1" }
            SpectatorEditor { m_meshRenderer: fan4 }
            Picture { id: fan5; objectName: "Active Emotions 1 5"; x: 497; y: 0; width: 90; height: 120; art: "crowd-cheer-2" }
            SpectatorEditor { m_meshRenderer: fan5 }
            Picture { id: fan6; objectName: "Active Emotions 0 6"; x: 594; y: 0; width: 90; height: 120; art: "crowd-cheer-1" }
            SpectatorEditor { m_meshRenderer: fan6 }
            Picture { id: fan7; objectName: "Active Emotions 1 7"; x: 691; y: 0; width: 90; height: 120; art: "crowd-cheer-2" }
            SpectatorEditor { m_meshRenderer: fan7 }
            Picture { id: fan8; objectName: "Active Emotions 0 8"; x: 788; y: 0; width: 90; height: 120; art: "crowd-cheer-1" }
            SpectatorEditor { m_meshRenderer: fan8 }
            Picture { id: fan9; objectName: "Active Emotions 1 9"; x: 885; y: 0; width: 90; height: 120; art: "crowd-cheer-2" }
            SpectatorEditor { m_meshRenderer: fan9 }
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
