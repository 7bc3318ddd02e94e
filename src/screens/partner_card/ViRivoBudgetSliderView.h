#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/BudgetRecords.h"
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
    /// What the sign-up and the fuel so far have earned, of the most there is, and the fuel spend that earns the rest.
    /// Without terms the bar has no total and the line under it stays as it is.
    void ShowEarnings(qint64 registration, qint64 fuel, const std::optional<ViRivoIntegrationBudgetDetail>& terms);
    /// The handle's place along the bar for these amounts.
    static double RatioOf(qint64 claimedBudget, qint64 totalBudget);
    /// The budget still open: the most, less what the sign-up and the fuel have earned, and never below nothing.
    static qint64 OpenPrize(qint64 registration, qint64 fuel, qint64 most);
    /// The fuel spend that earns the prize at the terms' rate; nothing when the rate has no prize.
    static qint64 PriceFor(qint64 prize, qint64 basePrice, qint64 basePrize);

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
