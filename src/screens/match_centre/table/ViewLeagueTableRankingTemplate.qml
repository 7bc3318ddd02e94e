import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.MatchCentre

ViewLeagueTableRanking {
    id: root

    imgTeamLogo: crest
    txtTeamName: name
    txtRankingNo: place
    txtPlayedMatchesCount: figures.played
    txtFa: figures.goals
    txtAverage: figures.difference
    txtPoints: figures.points
    height: Theme.touch

    RankingFrame { id: frame; rank: root.userRanking }
    Body { id: place; x: Theme.step; width: 90; height: root.height; color: frame.medal; font.weight: Font.Bold; horizontalAlignment: Text.AlignHCenter }
    Picture { id: crest; x: 102; y: Theme.gap; width: 72; height: 72; placeholder: "placeholder-crest" }
    Body { id: name; x: 198; width: root.width - 630; height: root.height; shrink: true; font.weight: Font.DemiBold }
    LeagueTableColumns { id: figures; anchors.fill: parent }
}
