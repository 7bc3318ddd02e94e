import QtQuick
import Kestrova.Screens.Rankings

ViewUserRankingDetail {
    id: root

    txtUserRanking: row.place
    txtTeamName: row.name
    txtUserPoint: row.points
    imgArmaBack: row.emblem.back
    imgArmaFront: row.emblem.front
    imgArma: row.emblem.icon
    userRankingButton: row
    width: parent ? parent.width : 0
    height: 144

    RankingRowLook { id: row; rank: root.userRanking; legend: root.legend }
}
