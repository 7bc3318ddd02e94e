/*
 * Colours one numbered step by comparing its own number with the question index that the quiz
 * announces.
 */
#include "screens/quiz/ViewEventsQuizCount.h"

#include "screens/quiz/PanelQuiz.h"

namespace kestrova {

void ViewEventsQuizCount::Initialize()
{
    BaseView::Initialize();
    txtAnswerCount->SetText(QString::number(indexNumber));
}

void ViewEventsQuizCount::Registration()
{
    BaseView::Registration();
    PanelQuiz::QuestionIndex.Subscribe(this, &ViewEventsQuizCount::OnQuestionIndex);
}

void ViewEventsQuizCount::OnQuestionIndex(std::uint8_t index, std::pair<bool, bool> answer)
{
    if (indexNumber > index)
        return;
    // A passed step turns Correct without a look at the pair: step 2 does so at index 3.
    if (indexNumber < index)
        return SetLook(Correct);
    const auto [answered, correct] = answer;
    SetLook(!answered ? Now : correct ? Correct : Wrong);
}

} // namespace kestrova
