#pragma once

#include "engine/controls/Controls.h"
#include "protocol/Enumerations.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// One of a team's last five results, coloured by its outcome.
class SeerMatchResultView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, textArea)
    // 0 a win, 1 a loss, 2 a draw, -1 none; the template colours it.
    STATE(int, result, Result, -1)

public:
    void SetInfo(std::optional<MatchResults> result);
};

/// A team's block on the prediction card: crest, abbreviation, average point, last five results and the share of
/// the players who pick it.
class TeamInfoTableContentMan : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgTeamLogo)
    FIELD_LIST(SeerMatchResultView, txtListLastFiveMatches)
    FIELD(Label, txtRate)
    FIELD(Label, avarageTextPoint)
    FIELD(Label, teamNameText)
    // The share of picks, 0 to 100, which the bar follows.
    STATE(double, share, Share, 0)

public:
    void SetTeamInfoContent(const QString& logoUrl, const std::vector<std::optional<MatchResults>>& results,
                            float averagePoint, const QString& teamName);
    void UpdateSliderValue(float value) { SetShare(value); }
    void SetRate(int shown);
};

/// The shares of home, away and draw as whole numbers; the draw takes up what rounding leaves, so that three rates
/// that add up to 100 still do.
std::array<int, 3> RoundingEstimates(float home, float away, float draw);

/// The key of a last-five result's letter; no result or an unknown one reads as none.
const char* ResultKey(std::optional<MatchResults> result);

/// The text of a shown share.
QString RateText(int shown);

} // namespace kestrova
