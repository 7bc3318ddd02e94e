/*
 * Draws the prize ladder and the prize celebration, both driven by static events. The ladder
 * listens to PanelQuiz for the prizes and for each question, and moves its rows to match. The
 * celebration destroys itself after its lifetime and then raises the event on which PanelQuiz
 * opens the end dialog.
 */
#include "screens/quiz/QuizLayoutStageManager.h"

#include "core/Async.h"
#include "core/Culture.h"
#include "screens/quiz/PanelQuiz.h"

namespace kestrova {

void QuizLayoutStageManager::Registration()
{
    MyUI::Registration();
    PanelQuiz::ComeQuizGetData.Subscribe(this, &QuizLayoutStageManager::SetPrizeLabels);
    PanelQuiz::QuestionIndex.Subscribe(this, &QuizLayoutStageManager::Highlight);
}

QList<QuizStageRow*> QuizLayoutStageManager::Rows() const
{
    // Rows are collected from the children on each call, so none has to be registered.
    QList<QuizStageRow*> rows;
    for (QQuickItem* child : childItems())
        if (auto* row = qobject_cast<QuizStageRow*>(child))
            rows.append(row);
    return rows;
}

QString QuizLayoutStageManager::ConvertShortAmount(qint64 amount)
{
    return "€" + Culture::Number(double(amount) / 1'000'000.0) + "M";
}

std::optional<int> QuizLayoutStageManager::StageOf(int question)
{
    // Questions up to 3 give stage 1, 4 to 6 stage 2, 7 to 9 stage 3, and 10 alone stage 4.
    if (question > 10)
        return std::nullopt;
    if (question == 10)
        return 4;
    return question <= 3 ? 1 : question <= 6 ? 2 : 3;
}

// A row's label adds up the prizes in the server's order up to its own stage, or all of them without it.
void QuizLayoutStageManager::SetPrizeLabels(const OrderedMap<std::uint8_t, std::uint32_t>& prizes)
{
    for (QuizStageRow* row : Rows()) {
        qint64 sum = 0;
        for (const auto& [stage, prize] : prizes) {
            // With prizes 100, 200 and 300 for stages 1 to 3, the row of stage 2 shows 300; a row
            // whose stage is not listed shows 600.
            sum += prize;
            if (stage == row->Index())
                break;
        }
        row->EarnPrice()->SetText(ConvertShortAmount(sum));
    }
}

void QuizLayoutStageManager::Highlight(std::uint8_t question, std::pair<bool, bool> answer)
{
    const auto [answered, correct] = answer;
    const auto ease = [](QuizStageRow* row) {
        // The old motion must stop first, above all the endless bounce, or two tweens would move
        // the same row.
        row->motion.Kill();
        row->motion = Tween::MoveY(row, row->StartPosition(), Step);
    };
    // A wrong answer, or any answer to question 10, brings all rows to rest. A right answer before
    // that keeps the current stage bouncing.
    if (answered && (question == 10 || !correct)) {
        for (QuizStageRow* row : Rows())
            ease(row);
        return;
    }
    const auto stage = StageOf(question);
    if (!stage)
        return;
    for (QuizStageRow* row : Rows()) {
        if (row->Index() == *stage) {
            row->motion.Kill();
            row->motion = Tween::MoveY(row, row->TargetPosition(), Step).SetLoops(Tween::Forever, LoopType::Yoyo);
        } else if (row->Index() < *stage) {
            row->motion.Kill();
            // Rows of passed stages jump to rest at once, while those of later stages ease back.
            row->setPosition({0, row->StartPosition()});
        } else {
            ease(row);
        }
    }
}

void EventsQuizCongratulationsVfx::Initialize()
{
    MyUI::Initialize();
    // The tween only drives progress; the removal is timed separately by EndLater.
    _lifetime = Tween::To(this, "progress", 1.0, Lifetime);
    EndLater();
}

Task<> EventsQuizCongratulationsVfx::EndLater()
{
    co_await Delay(Lifetime);
    Destroy();
}

void EventsQuizCongratulationsVfx::OnDestroy()
{
    MyUI::OnDestroy();
    // Raised on destruction rather than by the timer, so listeners also hear of an effect that is
    // removed early.
    EventsQuizBravoAnimationsEnded.Raise();
}

void EventsQuizCongratulationsVfx::SetEarningsTotal(qint64 amount)
{
    txtEarningsTotal->SetText(ConvertAmountStringFormat(amount));
}

QString EventsQuizCongratulationsVfx::ConvertAmountStringFormat(qint64 amount)
{
    return Culture::Grouped(double(amount)) + " €";
}

} // namespace kestrova
