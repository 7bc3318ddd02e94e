/*
 * Shows the survey of the week and sends the chosen option to the server. The screen's Init
 * creates either the question or, when the survey has no answers, the introduction in its empty
 * look. A tap on an option reaches SendAnswer through the Answered event, and the server's reply
 * goes on to OnAnswered. That shows a refusal, or a congratulation whose OK button closes both the
 * survey and the daily login.
 */
#include "screens/daily/PanelSurvey.h"

#include "analytics/EventPublisher.h"
#include "analytics/outlets/ServiceOutlets.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Async.h"
#include "foundation/language/Language.h"
#include "foundation/views/Factory.h"
#include "game/squad/BudgetService.h"
#include "net/ServerFetchHelper.h"
#include "screens/daily/ChoiceButton.h"
#include "screens/daily/PanelDailyLogin.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

namespace {

void CloseSurveyOf(InnerPanel* panel)
{
    // A panel that stands on no survey screen closes nothing.
    if (auto* screen = FindAbove<PanelSurvey>(panel))
        screen->DeActivate();
}

void CloseDailyLogin()
{
    // The daily login need not be open: with no such panel there is nothing to close.
    if (PanelDailyLogin* login = StandalonePanelService::TryGetPanel<PanelDailyLogin>())
        login->DeActivate();
}

void ShowSurveyIn(QQuickItem* content, const ReceiveDataSurvey& survey)
{
    // QuestionData has to be filled before ShowQuestion runs, since that copies it at its start.
    if (auto* question = Factory::GetObject<InnerPanelSurvey>(content)) {
        question->QuestionData = survey;
        question->ShowQuestion();
    }
}

} // namespace

void PanelSurvey::Registration()
{
    StandalonePanel::Registration();
    // The event is raised for other panels too, so the cast picks out the survey's question.
    BasePanel::PanelInitialized.Subscribe(this, [this](BasePanel* panel) {
        if (auto* question = qobject_cast<InnerPanelSurvey*>(panel))
            question->ButtonNoClicked.Subscribe(this, &PanelSurvey::DeActivate);
    });
}

void PanelSurvey::Init()
{
    EventPublisher::NotifyObservers("weekly_question_open");
    FirebaseObserver::SendEvent("ShowSurvey");
    // A week without a survey has nothing to answer: its introduction says so.
    if (Items(Data.answers).empty()) {
        // Returning here keeps a question without options from being created.
        Require(Factory::GetObject<InnerPanelSurveyInfo>(content), "The introduction").SetEmpty(true);
        return;
    }
    ShowSurveyIn(content, Data);
}

void PanelSurvey::OnDestroy()
{
    CloseDailyLogin();
    StandalonePanel::OnDestroy();
}

void InnerPanelSurvey::Registration()
{
    InnerPanel::Registration();
    _btnClose->Clicked.Subscribe(this, [this] { CloseSurveyOf(this); });
    // Answered belongs to the class and not to one button, so this single subscription also covers
    // the options that ShowQuestion creates later.
    ViewBtnOption::Answered.Subscribe(this, &InnerPanelSurvey::SendAnswer);
}

Task<> InnerPanelSurvey::SendAnswer(std::optional<Guid> option)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::AnswerSurvey>(option);
    OnAnswered(answer.data, answer.error);
}

Task<> InnerPanelSurvey::ShowQuestion()
{
    // The copy lives as long as the coroutine, so a change of QuestionData during the delays below
    // does not disturb the loop.
    const ReceiveDataSurvey survey = QuestionData;
    txtQuestion->SetText(Text(survey.surveyQuestion));
    for (const ReceiveDataAnswer& answer : Items(survey.answers)) {
        Require(Factory::GetObject<ViewBtnOption>(answerContent), "An option").SetData(answer);
        // The options appear one after another: four of them take at least 0.04 seconds.
        co_await Delay(0.01s);
    }
    resultPanel->setVisible(false);
}

// The budget is already the server's: the answer only congratulates.
void InnerPanelSurvey::OnAnswered(std::optional<std::uint32_t> budget, ErrorByte error)
{
    // Raised before the error is looked at, so a refused answer raises it too.
    EventPublisher::NotifyObservers("weekly_question_join");
    if (error) {
        Dialogs::ShowRefusal();
        return;
    }
    // An accepted answer that carries no budget is reported as an amount of 0.
    KinesisEventsObject::Instance()->SendDiffEvent(
        {.itemAmount = budget.value_or(0), .reason = "survey", .lastValue = BudgetService::Instance()->GetMaxBudget()});
    DialogOkay& dialog =
        Dialogs::Show(DialogOkayType::Adswatchdone, Language::GetValue("TXT_DIALOG_CONGRATULATIONS_TITLE"),
                      Language::GetValue("TXT_DIALOG_SURVEY_ADS_WATCH"));
    dialog.BtnOkClicked.Subscribe(this, [this](DialogOkay*) {
        CloseSurveyOf(this);
        CloseDailyLogin();
    });
}

void InnerPanelSurveyInfo::CloseScreen()
{
    CloseSurveyOf(this);
}

void InnerPanelSurveyInfo::SeeQuestion()
{
    FirebaseObserver::SendEvent("ShowSurvey");
    if (auto* screen = FindAbove<PanelSurvey>(this))
        ShowSurveyIn(screen->Content(), QuestionData);
}

} // namespace kestrova
