#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// How much of the budget that the fuel card can earn has been earned: two amounts and a handle along a bar.
class ViRivoBudgetSliderView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, claimedBudgetText)
    FIELD(Label, totalBudgetText)
    FIELD(Label, title2Text)
    /// Where the handle stands, from 0 (nothing earned) to 1 (all of it). The handle slides in from the left: at
    /// minus its width when nothing is earned, at 0 when everything is.
    STATE(double, ratio, Ratio, 0)

public:
    void InitData(qint64 claimedBudget, qint64 totalBudget);
    /// The fuel spend that earns the budget still open, and that budget.
    void SetDescriptionText(qint64 price, qint64 prize);
    /// The handle's place along the bar for these amounts.
    static double RatioOf(qint64 claimedBudget, qint64 totalBudget);

    qint64 ClaimedBudget() const { return _claimedBudget; }
    qint64 TotalBudget() const { return _totalBudget; }

private:
    void UpdateSliderTexts();
    void UpdateSliderValue();
    void RollTo(Label* text, qint64& shown, qint64 amount);

    qint64 _claimedBudget = 0;
    qint64 _totalBudget = 0;
    qint64 _shownClaimed = 0;
    qint64 _shownTotal = 0;
};

} // namespace kestrova
