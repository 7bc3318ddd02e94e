/*
 * Shows the outcome of a quiz and reports the earned budget to analytics in the same call. Each
 * call of SetQuizEndPanel sends its own event, so it is meant to run once per finished quiz.
 */
#include "screens/quiz/DialogQuizEnd.h"

#include "analytics/stream/KinesisEventsObject.h"
#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "game/squad/BudgetService.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void DialogQuizEnd::Registration()
{
    Dialog::Registration();
    btnCoupon->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::PromoCode); });
}

QString DialogQuizEnd::ConvertAmountStringFormat(qint64 amount)
{
    return Culture::Grouped(double(amount));
}

void DialogQuizEnd::SetQuizEndPanel(const QString& quizEndedTitle, const QString& descCoupon, int isDoneQuestionCount,
                                    qint64 earnedBudget)
{
    // A count of 0 swaps the two normal parts for the label of a failed run. The coupon's part
    // depends on the code alone.
    const bool none = isDoneQuestionCount == 0;
    objClosedOne->setVisible(!none);
    objClosedtwo->setVisible(!none);
    txtQuizEndedWrong->setVisible(none);
    objClosedThree->setVisible(!descCoupon.isEmpty());
    // The event carries the raw amount and count, while the labels below get the formatted text;
    // lastValue is whatever BudgetService holds at this moment.
    KinesisEventsObject::Instance()->SendDiffEvent({.diffType = "source",
                                                    .itemAmount = earnedBudget,
                                                    .reason = "quiz",
                                                    .reasonAction = "quiz",
                                                    .reasonStep = isDoneQuestionCount,
                                                    .lastValue = BudgetService::Instance()->GetMaxBudget()});
    txtQuizEndedTitle->SetTextKey(quizEndedTitle);
    // The count goes in by replacing the "{0}" of the translated text, so a translation without it
    // shows no number.
    txtQuestionIsDoneCount->SetText(
        Language::GetValue("TXT_DIALOG_QUIZ_DONE_QUESTION_COUNT").replace("{0}", QString::number(isDoneQuestionCount)));
    txtEarnedBudget->SetText(
        Language::GetValue("TXT_DIALOG_QUIZ_EARNED_BUDGET").replace("{0}", ConvertAmountStringFormat(earnedBudget)));
    txtQuizEndedCode->SetText(descCoupon);
}

} // namespace kestrova
