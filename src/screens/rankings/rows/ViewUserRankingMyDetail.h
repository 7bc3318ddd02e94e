#pragma once

#include "engine/tween/Tween.h"
#include "screens/rankings/rows/ViewUserRankingDetail.h"
#include "user/details/ArmaData.h"

namespace kestrova {

/// The user's own row above a ranking: its points and place count up to what the server sent, a dash where it has
/// no place. A tap opens the own team without asking the server.
class ViewUserRankingMyDetail : public ViewUserRankingDetail
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtUserTeamName)
    FIELD(Label, txtUserTeamPoint)
    FIELD(Label, txtUserTeamRanking)
    FIELD(QQuickItem, iconEndOfTheView)

public:
    /// The name is always the session's; `teamName` is not used.
    void SetData(const QString& teamName, int userPoint, int userRanking, bool isLegend);
    void SetArma(const std::optional<ArmaData>& arma);

protected:
    void OnBtnClicked() override;

private:
    Tween _pointCount;
    Tween _rankingCount;
};

} // namespace kestrova
