#include "screens/daily/PanelQuestionOfTheDay.h"

#include "analytics/EventPublisher.h"
#include "analytics/outlets/ServiceOutlets.h"
#include "core/Async.h"
#include "core/Log.h"
#include "foundation/language/Language.h"
#include "foundation/views/Factory.h"
#include "game/adverts/IronSourceManager.h"
#include "screens/daily/ChoiceButton.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

namespace {

void CloseScreenOf(InnerPanel* panel)
{
    if (auto* screen = FindAbove<PanelQuestionOfTheDay>(panel))
        screen->DeActivate();
}

// Not a member of the view: the joker box may close the question screen while the advert runs, and the budget must
// still be asked for.
Task<> WatchQuestionAdvert()
{
    IronSourceManager::SetScreenName(AdScreenName::QuestionOfTheDay);
    const RewardedAdPayload result = co_await IronSourceManager::Instance()->ShowRewardedAdAsync("follow_up");
    if (!result.HasError())
        ServerManager::Instance()->Send<Opcodes::AddQuestionAdBudget>();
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
    auto* info = Factory::GetObject<InnerPanelQuestionInfo>(content);
    Require(info, "The introduction").QuestionData = QuestionData;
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
    if (auto* question = screen ? Factory::GetObject<InnerPanelQuestion>(screen->Content()) : nullptr) {
        question->QuestionData = QuestionData;
        question->ShowQuestion();
    }
}

void InnerPanelQuestion::Initialize()
{
    InnerPanel::Initialize();
    const std::optional<ReceiveDataWeek>& week = SessionWeek::Instance()->GetCurrentWeek();
    txtAdditionalBudgetEarnedTitle->SetText(
        Language::GetValue("TXT_PANEL_INNER_QUESTION_EARNED_TITLE", week ? week->No : 0));
}

void InnerPanelQuestion::Registration()
{
    InnerPanel::Registration();
    btnAds->Clicked.Subscribe(this, &InnerPanelQuestion::WatchAdvert);
    _btnClose->Clicked.Subscribe(this, [this] { CloseScreenOf(this); });
    ViewBtnAnswer::Answered.Subscribe(this, [this](const std::optional<Guid>& id) { _answerId = id.value_or(Guid()); });
    ServerManager::Instance()->RegisterHandler<Opcodes::AnswerDailyQuestion>(this, &InnerPanelQuestion::OnAnswered);
}

void InnerPanelQuestion::OnShown()
{
    InnerPanel::OnShown();
    _cts.Renew();
}

void InnerPanelQuestion::OnHidden()
{
    _cts.Cancel();
    InnerPanel::OnHidden();
}

Task<> InnerPanelQuestion::ShowQuestion()
{
    const ReceiveDataQuestion question = QuestionData;
    resultPanel->setVisible(question.userAnswerId.has_value());
    txtQuestion->SetText(Text(question.question));
    for (const ReceiveDataAnswer& answer : Items(question.answers)) {
        auto& button = Require(Factory::GetObject<ViewBtnAnswer>(answerContent), "An answer");
        button.SetData(answer);
        if (answer.id == question.userAnswerId)
            button.SetAsSelectedAnswer();
        if (answer.id == question.correctAnswerId)
            button.SetAsCorrectAnswer(false); // an answer given before has had its box
        co_await Delay(0.01s);
    }
}

void InnerPanelQuestion::OnAnswered(const std::optional<Guid>& correctAnswerId, ErrorByte error)
{
    if (error)
        return Log::Warning("Error Message: {0}", static_cast<QustionOfTheDayErrorCodes>(*error));
    const bool right = correctAnswerId && *correctAnswerId == _answerId;
    DialogYesNo& dialog =
        right ? Dialogs::Show(DialogYesNoType::Adswatchdone, Language::GetValue("TXT_DIALOG_CONGRATULATIONS_TITLE"),
                              Language::GetValue("TXT_DIALOG_QUIZ_KNOWING_TRUE"))
              : Dialogs::Show(DialogYesNoType::Adswatcherror, Language::GetValue("TXT_DIALOG_WRONG_ANSWER_TITLE"),
                              Language::GetValue("TXT_DIALOG_QUIZ_WRONG_ANSWER_DESCRIPTION"));
    dialog.BtnYesClicked.Subscribe(&dialog, [](DialogYesNo*) { WatchQuestionAdvert(); });
    dialog.BtnNoClicked.Subscribe(this, [this](DialogYesNo*) { ButtonNoClicked.Raise(); });
    EventPublisher::NotifyObservers("question_join", {{"answer", right}});
}

// The button comes back after every outcome: the server decides whether another advert pays.
Task<> InnerPanelQuestion::WatchAdvert()
{
    if (_cts.IsCancelled())
        co_return;
    SetAdAvailable(false);
    btnAds->SetInteractable(false);
    co_await Succeeds(WithCancellation(WatchQuestionAdvert(), _cts.Token()));
    SetAdAvailable(true);
    btnAds->SetInteractable(true);
}

} // namespace kestrova
