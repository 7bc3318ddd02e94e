#include "screens/store/question/PanelQuestionFreeJoker.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

namespace {

/// The screen that opens covers the question and so closes it; once it stands, going back no longer leads to the
/// question, which is spent.
Task<> LeaveStackWhenCovered()
{
    co_await NextFrame();
    StandalonePanelService::DropFromStack(PanelTypes::QuestionFreeJoker);
}

} // namespace

void PanelQuestionFreeJoker::Registration()
{
    StandalonePanel::Registration();
    BasePanel::PanelInitialized.Subscribe(this, &PanelQuestionFreeJoker::OnPanelInitialized);
}

void PanelQuestionFreeJoker::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    // Drawn above whatever shares its parent.
    if (QQuickItem* parent = parentItem())
        setZ(parent->childItems().size());
}

void PanelQuestionFreeJoker::SetData(const DataQuestionAnswer& question)
{
    EventPublisher::NotifyObservers("question_open");
    if (_question)
        _question->Destroy();
    _question = PanelService::CreatePanel<InnerPanelQuestion>(content, QuestionVariant::FreeJoker);
    if (!_question)
        throw Error("The question has no template.");
    _question->SetDependentPanel(this);
    _question->QuestionData = InnerPanelQuestion::FromFreeJoker(question);
    _question->ShowQuestion();
}

void PanelQuestionFreeJoker::OnPanelInitialized(BasePanel* panel)
{
    if (panel == this || _isFirstTime || !qobject_cast<StandalonePanel*>(panel) ||
        panel->inherits("kestrova::PanelCompetitionCondition"))
        return;
    _isFirstTime = true;
    LeaveStackWhenCovered();
}

} // namespace kestrova
