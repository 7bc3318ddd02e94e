import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile
import Kestrova.Screens.Tournament

// A row of the leaderboard: place, crest, name with the dare badges, and points.
ViewTournamentRanking {
    id: root

    viewArma: crest
    rankingText: place
    playerNameText: name
    badgesCount: badges
    playerPointText: points
    selfButton: tap
    width: parent ? parent.width : 0
    height: 144

    Button {
        id: tap
        anchors.fill: parent
        textKey: "TXT_RANKING_OPEN_TEAM"
        scale: tap.pressed ? 0.98 : 1

        RankingFrame { id: frame; rank: root.userRanking }
        Strong { id: place; x: Theme.step; width: 120; height: root.height; color: frame.medal; horizontalAlignment: Text.AlignHCenter; shrink: true }
        ProfileEmblemTemplate { id: crest; x: 144; y: (root.height - height) / 2; width: 96; height: 96 }
        Body { id: name; x: 264; y: Theme.gap; width: points.x - x - Theme.gap; shrink: true; font.weight: Font.DemiBold }
        Row {
            anchors.left: name.left
            anchors.top: name.bottom
            spacing: Theme.step

            Picture { width: 40; height: 40; art: "dare-badge" }
            Caption { id: badges; height: 40 }
        }
        Strong { id: points; anchors.right: parent.right; anchors.rightMargin: Theme.padding; width: 180; height: root.height; horizontalAlignment: Text.AlignRight; color: Theme.action }
    }
}
