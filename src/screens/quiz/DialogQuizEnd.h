#pragma once

#include "engine/controls/Controls.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// The end of the quiz: the questions answered right, the budget earned and, after a perfect run, a coupon code with a
/// way to the promo code screen. It goes with the quiz screen.
class DialogQuizEnd : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtQuizEndedTitle)
    FIELD(Label, txtQuestionIsDoneCount)
    FIELD(Label, txtEarnedBudget)
    FIELD(Label, txtQuizEndedCode)
    FIELD(Label, txtQuizEndedWrong)
    FIELD(QQuickItem, objClosedOne)
    FIELD(QQuickItem, objClosedtwo)
    FIELD(QQuickItem, objClosedThree)
    FIELD(Button, btnCoupon)

public:
    /// `quizEndedTitle` is a language key; an empty coupon hides the coupon's part.
    void SetQuizEndPanel(const QString& quizEndedTitle, const QString& descCoupon, int isDoneQuestionCount,
                         qint64 earnedBudget);
    /// "#,0" in the current culture.
    static QString ConvertAmountStringFormat(qint64 amount);

protected:
    void Registration() override;
    bool ClosesWithNewHome() const override { return false; }
};

} // namespace kestrova
