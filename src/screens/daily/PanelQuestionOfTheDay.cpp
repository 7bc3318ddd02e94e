#include "screens/daily/PanelQuestionOfTheDay.h"

#include "analytics/EventPublisher.h"
#include "analytics/outlets/ServiceOutlets.h"
#include "foundation/views/Factory.h"
#include "game/adverts/IronSourceManager.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

namespace {

void CloseScreenOf(InnerPanel* panel)
{
    if (auto* screen = FindAbove<PanelQuestionOfTheDay>(panel))
        screen->DeActivate();
}

} // namespace

void PanelQuestionOfTheDay::Registration()
{
    StandalonePanel::Registration();
    BasePanel::PanelInitialized.Subscribe(this, &PanelQuestionOfTheDay::OnPanelInitialized);
}

void PanelQuestionOfTheDay::OnShown()
{
    StandalonePanel::OnShown();
    if (QQuickItem* parent = parentItem(); parent && parent->childItems().last() != this)
        stackAfter(parent->childItems().last());
}

// Replaced by another full screen (the joker box that a right answer opens), the question is done with: going back
// from that screen passes over it to the one that it was opened from. The new screen may already stand on it by now.
void PanelQuestionOfTheDay::OnHidden()
{
    if (_isFirstTime) {
        StandalonePanelService::DropFromStack(PanelTypes::DailyQuestion);
        StandalonePanelService::DropFromStack(PanelTypes::DailyQuestionAd);
    }
    StandalonePanel::OnHidden();
}

void PanelQuestionOfTheDay::Init()
{
    auto& info = Require(Factory::GetObject<InnerPanelQuestionInfo>(content), "The introduction");
    info.QuestionData = QuestionData;
    // An answer that holds no question, as on a day without one, leaves nothing to answer.
    info.SetEmpty(Items(QuestionData.answers).empty());
    EventPublisher::NotifyObservers("question_open");
}

// Another full screen replaces this one, except the competition's conditions, which the back stack returns from.
void PanelQuestionOfTheDay::OnPanelInitialized(BasePanel* panel)
{
    IronSourceManager::SetScreenName(AdScreenName::QuestionOfTheDay);
    if (!panel || panel == this)
        return;
    auto* screen = qobject_cast<StandalonePanel*>(panel);
    // The screens are made from templates, whose types derive from the screen's class and bear another name.
    if (screen && !screen->inherits("kestrova::PanelCompetitionCondition") && !_isFirstTime) {
        _isFirstTime = true;
        DeActivate();
        return;
    }
    if (auto* question = qobject_cast<InnerPanelQuestion*>(panel))
        question->ButtonNoClicked.Subscribe(this, &PanelQuestionOfTheDay::DeActivate);
}

void InnerPanelQuestionInfo::CloseScreen()
{
    CloseScreenOf(this);
}

void InnerPanelQuestionInfo::SeeQuestion()
{
    FirebaseObserver::SendEvent("ShowDailyQuiz");
    auto* screen = FindAbove<PanelQuestionOfTheDay>(this);
    if (auto* question = screen
                             ? Factory::GetObject<InnerPanelQuestion>(screen->Content(), int(QuestionVariant::OfTheDay))
                             : nullptr) {
        question->QuestionData = QuestionData;
        question->ShowQuestion();
    }
}

} // namespace kestrova
