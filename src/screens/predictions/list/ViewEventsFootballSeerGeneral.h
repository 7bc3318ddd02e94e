#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/PredictionRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// How a choice of a match card looks: untouched, picked, or, once decided, right or wrong.
enum class SeerChoiceLook
{
    Default,
    Selected,
    Correct,
    Wrong
};

/// One choice of a match card: home, draw or away.
class SeerChoice : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtBtnText)
    /// "home", "draw" or "away".
    SETTING(QString, estimation, QString())
    STATE(int, look, Look, 0)

public:
    const QString& Estimation() const { return estimation; }
    SeerChoiceLook ChoiceLook() const { return static_cast<SeerChoiceLook>(Look()); }
    void SetChoiceLook(SeerChoiceLook look) { SetLook(int(look)); }
    /// Shows the player's pick against the result, once the match has started.
    void Check(const QString& userEstimation, const OptionalText& result, std::optional<bool> isPredictionCorrect);
};

/// A match of the week in the prediction list: the teams, the score once it has started, the crowd's shares and the
/// player's pick, right or wrong once decided. While the week is open a tap brings its prediction card.
class ViewEventsFootballSeerGeneral : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtHomeTeamName)
    FIELD(Label, txtAwayTeamName)
    FIELD(Label, txtHomeTeamScore)
    FIELD(Label, txtAwayTeamScore)
    FIELD(Picture, imgHomeTeamLogo)
    FIELD(Picture, imgAwayTeamLogo)
    FIELD(SeerChoice, imgContentForHome)
    FIELD(SeerChoice, imgContentForAway)
    FIELD(SeerChoice, imgContentForDraw)
    FIELD(Button, btnSelf)
    // The crowd's shares, 0 to 100, which the bars follow; they stay at 0 for the women's league.
    STATE(double, homeShare, HomeShare, 0)
    STATE(double, awayShare, AwayShare, 0)
    STATE(double, drawShare, DrawShare, 0)

public:
    const DataOracleMatchEstimationDetails& Data() const { return _data; }
    void SetData(const DataOracleMatchEstimationDetails& data);
    Button* BtnSelf() const { return btnSelf; }
    SeerChoice* SelectedWomanLeagueButtonContent() const { return _selected; }
    void SetSelectedWomanLeagueButtonContent(SeerChoice* choice);
    void SetHomeTeamLogo(const QString& url);
    void SetAwayTeamLogo(const QString& url);

    Event<bool> CorrectAnswerDecidedWomanSeer;

protected:
    void Registration() override;
    void OnShown() override;

private:
    Task<> ShowShares();
    void OnTapped();

    DataOracleMatchEstimationDetails _data;
    bool _isCorrectAnswer = false;
    QPointer<SeerChoice> _selected;
};

} // namespace kestrova
