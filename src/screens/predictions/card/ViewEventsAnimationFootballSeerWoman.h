#pragma once

#include "core/Task.h"
#include "engine/controls/Controls.h"
#include "protocol/records/PredictionRecords.h"
#include "screens/predictions/Matches.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// A team's block on the lighter prediction card: crest, abbreviation and the last five results as letters.
class TeamInfoTableContentWoman : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgTeamLogo)
    FIELD(Label, txtTeamNameAbr)
    FIELD_LIST(Label, txtListLastFiveMatches)

public:
    void SetTeamInfoContent(const QString& logoUrl, const std::vector<std::optional<MatchResults>>& results,
                            const QString& teamName);
};

/// The lighter card of one match to predict: both teams and their form, without shares, averages or partner. Its
/// parts take the pick; the card swings away to the picked side and hands the pick to the screen.
class ViewEventsAnimationFootballSeerWoman : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(TeamInfoTableContentWoman, contentHomeTeam)
    FIELD(TeamInfoTableContentWoman, contentAwayTeam)
    FIELD(QQuickItem, face)

public:
    static ViewEventsAnimationFootballSeerWoman* Instance() { return _instance; }
    static bool HasInstance() { return _instance != nullptr; }

    const DataOracleMatchEstimationDetails& Data() const { return _data; }
    void SetData(const DataOracleMatchEstimationDetails& data);
    const QString& Estimation() const { return _estimation; }

    void OnHomeTeamBtnSelfClicked() { Choose(MatchSides::HOME); }
    void OnAwayTeamBtnSelfClicked() { Choose(MatchSides::AWAY); }
    void OnBtnDrawCLicked() { Choose(MatchSides::DRAW); }
    /// At the end of the card's swing.
    void SendSelectionRequest();

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    Task<> Choose(QString estimation);

    DataOracleMatchEstimationDetails _data;
    QString _estimation;
    static inline QPointer<ViewEventsAnimationFootballSeerWoman> _instance;
};

} // namespace kestrova
