/*
 * Turns the status of one quiz answer into its look and a button that can or cannot be tapped, and
 * on a tap of an Active answer raises a static event carrying this view, so one subscription hears
 * them all.
 */
#include "screens/quiz/ViewEventQuizAnswer.h"

#include "foundation/sound/SFXManager.h"
#include "screens/quiz/PanelQuiz.h"

namespace kestrova {

void ViewEventQuizAnswer::Registration()
{
    BaseView::Registration();
    btnAnswer->Clicked.Subscribe(this, &ViewEventQuizAnswer::OnTapped);
    PanelQuiz::QuizEnded.Subscribe(this, [this](bool isEnded) { btnAnswer->SetInteractable(!isEnded); });
}

void ViewEventQuizAnswer::SetData(const DataQuizQuestionAnswer& data)
{
    _data = data;
    txtAnswer->SetText(Text(data.Answer));
    SetStatus(data.Status);
}

void ViewEventQuizAnswer::SetStatus(AnswerStatus status)
{
    _data.Status = status;
    switch (status) {
    case AnswerStatus::Active:
        SetLook(Default);
        btnAnswer->SetInteractable(true);
        break;
    case AnswerStatus::Deactive:
        objMask->setVisible(true);
        btnAnswer->SetInteractable(false);
        break;
    case AnswerStatus::Correct:
        SetLook(Correct);
        btnAnswer->SetInteractable(false);
        break;
    case AnswerStatus::Wrong:
        SetLook(Wrong);
        btnAnswer->SetInteractable(false);
        break;
    }
}

void ViewEventQuizAnswer::OnTapped()
{
    // The quiz-ended event sets the button without looking at the status, so the status is tested
    // again before a tap counts.
    if (_data.Status != AnswerStatus::Active)
        return;
    SFXManager::ButtonClickSoundAction();
    SetLook(Now);
    AnswerSelectedForQuiz.Raise(this);
}

} // namespace kestrova
