/*
 * Runs the quiz as a chain of server messages. The quiz record comes first and triggers the
 * request for a question; a chosen answer is sent, and its result leads to the next question, to
 * an advert offer or to a stop. A watched advert is counted on the server before the next question
 * is asked for. The current question in _datas is shared by all these steps, and a record marked
 * as ended leads to EndOfQuiz. Delays run on the token of _waits and the advert on that of _cts,
 * and OnDestroy cancels both.
 */
#include "screens/quiz/PanelQuiz.h"

#include "analytics/EventPublisher.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Async.h"
#include "engine/scene/Items.h"
#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/views/Factory.h"
#include "game/adverts/IronSourceManager.h"
#include "net/ServerFetchHelper.h"
#include "screens/quiz/DialogQuizEnd.h"
#include "screens/quiz/QuizLayoutStageManager.h"
#include "screens/quiz/ViewEventQuizAnswer.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/info/DialogWatchAndWinQuiz.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

constexpr auto AdPlacement = "10_10";

QString AcceptText(const std::optional<DataQuiz>& quiz)
{
    return quiz && quiz->AdDetails ? Text(quiz->AdDetails->AcceptButtonText) : QString();
}

} // namespace

void PanelQuiz::Registration()
{
    StandalonePanel::Registration();
    ServerManager& server = *ServerManager::Instance();
    // Also sent unasked, when a wrong answer has ended the quiz.
    server.RegisterHandler<Opcodes::NewQuizGetNextQuestion>(this, &PanelQuiz::OnQuestion);
    // The server sends it unasked.
    server.RegisterHandler<Opcodes::QuizPrizeWon>(this, &PanelQuiz::OnPrizeWon);
    ViewEventQuizAnswer::AnswerSelectedForQuiz.Subscribe(this, &PanelQuiz::OnAnswerSelected);
    // The event is static and carries no sender, so the record in hand decides whether the
    // celebration closes the quiz.
    EventsQuizCongratulationsVfx::EventsQuizBravoAnimationsEnded.Subscribe(this, [this] {
        if (_datas && _datas->IsQuizEnded)
            EndOfQuiz();
    });
    // Loading starts after the handlers are in place, because OnQuiz asks for the first question
    // and its answer arrives through OnQuestion. The result panel stays up until DrawAnswers hides
    // it.
    LoadQuiz();
    ResultPanelActivated(true);
}

Task<> PanelQuiz::LoadQuiz()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::QuizGetQuizData>();
    OnQuiz(answer.data, answer.error);
}

Task<> PanelQuiz::SendAnswer(DataQuizAnswerQuestion choice)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::NewQuizAnswerQuestion>(choice);
    OnAnswerResult(answer.data, answer.error);
}

Task<> PanelQuiz::CountAdvert(Guid quizId)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SetUserQuizAdCount>(quizId);
    OnAdCount(answer.data, answer.error);
}

void PanelQuiz::OnShown()
{
    StandalonePanel::OnShown();
    // ShowAdd takes its token from this source, so each showing of the screen starts with a fresh
    // one.
    _cts.Renew();
}

void PanelQuiz::OnStart()
{
    StandalonePanel::OnStart();
    ActionQueueService::Instance()->TryInvokeNextAction();
}

void PanelQuiz::OnDestroy()
{
    _cts.Cancel();
    _waits.Cancel();
    // The timed waits and the wait for a prize are separate, so each is cancelled by itself.
    if (_prizeWon)
        _prizeWon->SetCancelled();
    if (_offer)
        _offer->DeActivate();
    // Sent only if both the quiz and a question have arrived, since the event takes its name and
    // index from the question and its advert count from the quiz.
    if (_datasQuiz && _datas)
        KinesisEventsObject::Instance()->SendQuizEvent(_datas->QuizName, _datas->QuestionIndex, WatchedAdverts());
    StandalonePanel::OnDestroy();
}

TitleHeaderView::Data PanelQuiz::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_PANEL_EVENTS_VİEW_EVENTS_QUIZ"),
            .buttons = {.infoAction = [this] { InfoAction(); }}};
}

void PanelQuiz::InfoAction()
{
    PanelService::OpenPanel(PanelTypes::InfoDetail,
                            PanelInfoDetailProvider::Data{Language::GetValue("TXT_PANEL_INFO_QUIZ_TITLE"),
                                                          Language::GetValue("TXT_PANEL_INFO_QUIZ_DESCRIPTION")});
}

QString PanelQuiz::Letter(int index)
{
    return QString(QChar('A' + std::min(index, 3))) + ":";
}

int PanelQuiz::CorrectAnswers(const DataQuizQuestionWithAnswers& record, int forgiven)
{
    // Starts from the number of the question reached and takes one off if that question was not
    // answered right: either only one of the two ids is there, or they differ. Question 8 answered
    // wrongly with one forgiven gives 8 - 1 - 1 = 6.
    int reached = record.QuestionIndex;
    if (record.UserAnswerId.has_value() != record.CorrectAnswerId.has_value())
        --reached;
    else if (record.UserAnswerId && record.UserAnswerId != record.CorrectAnswerId)
        --reached;
    // A forgiven question was passed, not answered right.
    return std::clamp(reached - forgiven, 0, std::max(reached, 0));
}

int PanelQuiz::WatchedAdverts() const
{
    // _userAdCount holds the adverts still left, so the watched ones are the difference: 3 allowed
    // and 1 left means 2 watched. Without advert details the result is 0.
    const int most = _datasQuiz && _datasQuiz->AdDetails ? _datasQuiz->AdDetails->MaxAddCount : 0;
    return std::max(most - _userAdCount, 0);
}

QList<ViewEventQuizAnswer*> PanelQuiz::AnswerViews() const
{
    // DrawAnswers destroys the old views before it adds new ones; the IsDoomed check keeps views
    // on their way out from being listed with the current ones.
    QList<ViewEventQuizAnswer*> views;
    for (QQuickItem* child : contentAnswer->childItems())
        if (auto* view = qobject_cast<ViewEventQuizAnswer*>(child); view && !IsDoomed(view))
            views.append(view);
    return views;
}

ViewEventQuizAnswer* PanelQuiz::AnswerView(int refPoint) const
{
    // Null stands both for an unknown reference point and for a view that has since been
    // destroyed, because the map holds QPointers.
    const auto found = _answerViews.find(refPoint);
    return found == _answerViews.end() ? nullptr : found->second.data();
}

// The player is told what went wrong in words; a code without a text of its own gets the general one.
void PanelQuiz::ShowError(int error)
{
    // Confirming the message closes the whole screen, so an error that gets here ends the visit to
    // the quiz.
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                  Dialogs::RefusalText("QUIZ_ERROR_" + QString::number(error)))
        .BtnOkClicked.Subscribe(this, [this] { DeActivate(); });
}

void PanelQuiz::OnQuiz(const std::optional<DataQuiz>& quiz, std::optional<int> error)
{
    // An answer without an error but also without data is reported as code 0.
    if (error || !quiz)
        return ShowError(error.value_or(0));
    const auto& week = SessionWeek::Instance()->GetCurrentWeek();
    EventPublisher::NotifyObservers("10_10_open", week ? EventDataList{{"week", week->No}} : EventDataList{});
    _datasQuiz = quiz;
    // The count must be set before any offer is drawn, as OfferAdvert prints it and WatchedAdverts
    // subtracts it.
    _userAdCount = quiz->UserAdCount;
    ComeQuizGetData.Raise(Items(quiz->QuizStagePrizes));
    ServerManager::Instance()->Send<Opcodes::NewQuizGetNextQuestion>();
}

void PanelQuiz::OnQuestion(const std::optional<DataQuizQuestionWithAnswers>& record, std::optional<int> error)
{
    if (error || !record)
        return ShowError(error.value_or(0));
    // The new record replaces the old one completely, including the player's choice stored in it,
    // which makes answering possible again.
    _datas = record;
    txtQuiz->SetText(Text(record->Question));
    DrawAnswers(*record);
    QuestionIndex.Raise(record->QuestionIndex,
                        std::pair(record->UserAnswerId.has_value(), record->IsCorrectlyAnswered()));
    txtQuizConseptName->SetText(Text(record->QuizName));
    QuizEnded.Raise(record->IsQuizEnded);
    // A right last answer may bring a prize, so the end waits for it. If a celebration is already
    // on screen, no new wait is started, because its closing event calls EndOfQuiz. After a wrong
    // last answer a short pause lets the marks be seen, and OnFinished follows the end dialog
    // instead of coming at once.
    if (record->IsQuizEnded && record->IsCorrectlyAnswered()) {
        if (!_prizeVfxPanel)
            WaitForPrize();
        OnFinished.Raise(this);
    } else if (record->IsQuizEnded) {
        EndAfterShortWait();
    } else {
        OnFinished.Raise(this);
    }
}

// Whichever comes first: the prize message, after whose celebration the end follows, or a second without it.
Task<> PanelQuiz::WaitForPrize()
{
    // A second ended record replaces the wait, so the earlier one is cancelled first.
    if (_prizeWon)
        _prizeWon->SetCancelled();
    const CompletionSource<bool> prize;
    // The local and the stored source stand for the same wait: OnPrizeWon completes it through the
    // member, and the check below reads it through the local one.
    _prizeWon = prize;
    const CancellationToken token = _waits.Token();
    const int first = co_await WhenAny(Delay(PrizeWait, token), AsVoid(prize.GetTask()));
    // Index 0 means the delay ran out first. The extra check covers a prize that came in just
    // before this code resumed; then the celebration brings the end.
    if (first == 0 && !prize.IsDone())
        EndOfQuiz();
}

Task<> PanelQuiz::EndAfterShortWait()
{
    co_await Delay(ShortWait, _waits.Token());
    EndOfQuiz();
    OnFinished.Raise(this);
}

void PanelQuiz::DrawAnswers(const DataQuizQuestionWithAnswers& record)
{
    // The lookup map is emptied together with the views, so a reference point of the last question
    // cannot find an answer here.
    DestroyChildren(contentAnswer);
    _answerViews.clear();
    // Marks are drawn only when both ids are known. If the player chose B and C was right, B is
    // marked wrong, C right, and the others stay plain; if both are C, only C is marked.
    const bool marked = record.UserAnswerId && record.CorrectAnswerId;
    const auto& answers = Items(record.Answers);
    for (int index = 0; index < int(answers.size()); ++index) {
        const DataQuizQuestionAnswer& answer = answers[index];
        auto* view = &Require(Factory::GetObject<ViewEventQuizAnswer>(contentAnswer), "An answer");
        view->SetData(answer);
        view->TextAltarnativeAction(Letter(index));
        if (marked && (answer.Id == record.UserAnswerId || answer.Id == record.CorrectAnswerId))
            view->SetAnswerType(answer.Id == record.CorrectAnswerId);
        // Results name answers by reference point, so the views are filed under it for Mark.
        _answerViews[answer.RefPoint] = view;
    }
    const bool right = record.IsCorrectlyAnswered();
    imgEarningsChart->SetArt(!record.UserAnswerId ? nowQuestion : right ? correctQuestion : wrongQuestion);
    // A record can itself call for the advert offer. The result panel is then left as it is
    // instead of being hidden.
    if (record.UseGoalJokerForce) {
        EventPublisher::NotifyObservers("10_10_pop_up");
        OfferAdvert();
    } else {
        ResultPanelActivated(false);
    }
}

void PanelQuiz::OnAnswerSelected(ViewEventQuizAnswer* view)
{
    // The stored reference point works as a lock: the first choice sets it, and further clicks do
    // nothing until OnQuestion brings a new record.
    if (!_datas || _datas->UserAnswerRefPoint || !view)
        return;
    _answerDatas = view;
    ResultPanelActivated(true);
    const DataQuizQuestionAnswer& answer = view->Data();
    // The choice is written into the record before sending, because the server's result carries
    // only the right answer and OnAnswerResult compares it with what is stored here.
    _datas->UserAnswerId = answer.Id;
    _datas->UserAnswerRefPoint = answer.RefPoint;
    SendAnswer(DataQuizAnswerQuestion{.QuestionId = _datas->Id,
                                      .QuestionIndex = _datas->QuestionIndex,
                                      .AnswerId = answer.Id,
                                      .QuestionRefPoint = _datas->QuestionRefPoint,
                                      .AnswerRefPoint = answer.RefPoint});
    EventPublisher::NotifyObservers("10_10_join", {{"question", _datas->QuestionIndex}});
}

void PanelQuiz::Mark(std::optional<int> refPoint, bool correct)
{
    if (ViewEventQuizAnswer* view = refPoint ? AnswerView(*refPoint) : nullptr)
        view->SetAnswerType(correct);
}

void PanelQuiz::OnAnswerResult(const std::tuple<std::optional<Guid>, std::optional<int>, bool>& result,
                               std::optional<int> error)
{
    if (error)
        return ShowError(*error);
    // A result means nothing without a question and a stored choice, so it is dropped.
    if (!_datas || !_datas->UserAnswerId)
        return;
    const auto& [correctId, correctRefPoint, offersAdvert] = result;
    _datas->CorrectAnswerId = correctId;
    _datas->CorrectAnswerRefPoint = correctRefPoint;
    ServerManager& server = *ServerManager::Instance();
    // A right answer is marked and the next question asked for at once. With the joker already
    // used, a wrong one also goes straight on, without a mark here. Otherwise only the chosen
    // answer is marked wrong; the right one stays unmarked until an advert has been counted.
    if (_datas->CorrectAnswerRefPoint == _datas->UserAnswerRefPoint) {
        Mark(_datas->CorrectAnswerRefPoint, true);
        return server.Send<Opcodes::NewQuizGetNextQuestion>();
    }
    if (_datas->IsAdJokerUsed)
        return server.Send<Opcodes::NewQuizGetNextQuestion>();
    Mark(_datas->UserAnswerRefPoint, false);
    if (offersAdvert)
        OfferAdvert();
    else
        ResultPanelActivated(false);
}

Task<> PanelQuiz::OfferAdvert()
{
    // The pause leaves the wrong mark visible before the dialog covers it.
    co_await Delay(ShortWait, _waits.Token());
    if (!_datasQuiz)
        co_return;
    auto* dialog = PanelService::CreateDialog<DialogWatchAndWinQuiz>(DialogYesNoType::WatchAndWinQuiz);
    if (!dialog)
        co_return;
    _offer = dialog;
    const DataQuizAdDetails details = _datasQuiz->AdDetails.value_or(DataQuizAdDetails{});
    dialog->SetTitle(Text(details.Title));
    // Both texts show the adverts left, not those watched: with 2 of 3 left the counter reads
    // "2/3".
    dialog->SetDescription(Text(details.Desc).replace("{0}", QString::number(_userAdCount)));
    dialog->BtnYes()->SetText(Text(details.AcceptButtonText));
    dialog->SetCounterString(QString::number(_userAdCount) + "/" + QString::number(details.MaxAddCount));
    // Declining closes the offer and the quiz screen with it.
    dialog->BtnNoClicked.Subscribe(this, [this](DialogYesNo* offer) {
        offer->DeActivate();
        DeActivate();
    });
    dialog->BtnYesClicked.Subscribe(this, [this](DialogYesNo* offer) { ShowAdd(offer); });
}

// The offer stays open while the advert loads and plays; a failure leaves it to be tried again or declined.
Task<> PanelQuiz::ShowAdd(QPointer<DialogYesNo> dialog)
{
    IronSourceManager::SetScreenName(AdScreenName::Quiz);
    const CancellationToken token = _cts.Token();
    if (token.IsCancelled() || !dialog)
        co_return;
    // The button's text is read now, so that settle can put it back without needing the quiz
    // record later.
    const QString accept = AcceptText(_datasQuiz);
    // Brings the buttons back from the loading state. It runs when the advert starts and again on
    // failure, and does nothing once the dialog is gone.
    const auto settle = [dialog, accept] {
        if (!dialog)
            return;
        dialog->SetYesBtnInteractable(true);
        dialog->SetNoBtnInteractable(true);
        dialog->BtnYes()->SetText(accept);
    };
    RewardedAdCallbacks callbacks{
        .onAdLoading =
            [dialog] {
                if (!dialog)
                    return;
                dialog->SetYesBtnInteractable(false);
                dialog->SetNoBtnInteractable(false);
                dialog->BtnYes()->SetText(Language::GetValue(LOADING_TEXT_KEY));
            },
        .onAdStarted =
            [settle] {
                settle();
                EventPublisher::NotifyObservers("10_10_ad_watch_join", {{"user", UserIdentity::Instance()->UserId()}});
            }};
    const RewardedAdPayload result =
        co_await IronSourceManager::Instance()->ShowRewardedAdAsync(AdPlacement, token, callbacks);
    // The dialog can disappear while the advert runs, so it is checked again after the wait.
    if (!dialog || !_datasQuiz)
        co_return;
    // A failed advert is not counted, and the quiz stays at the same question.
    if (result.HasError())
        co_return settle();
    // The offer closes without waiting for the count; OnAdCount moves the quiz on when the server
    // has answered.
    CountAdvert(_datasQuiz->QuizId);
    EventPublisher::NotifyObservers("10_10_ad_watch_complete", {{"user", UserIdentity::Instance()->UserId()}});
    dialog->DeActivate();
}

void PanelQuiz::OnAdCount(int remaining, std::optional<int> error)
{
    if (error)
        return ShowError(*error);
    // The server's figure replaces the local one, which is never counted down here.
    _userAdCount = remaining;
    // Now that the advert has been counted, the right answer is revealed for the short wait before
    // the next question.
    if (_datas)
        Mark(_datas->CorrectAnswerRefPoint, true);
    NextQuestionAfterShortWait();
}

Task<> PanelQuiz::NextQuestionAfterShortWait()
{
    co_await Delay(ShortWait, _waits.Token());
    ServerManager::Instance()->Send<Opcodes::NewQuizGetNextQuestion>();
}

// The prize is celebrated under the effect's place, and the end follows when the effect has gone.
void PanelQuiz::OnPrizeWon(std::uint32_t prize)
{
    // A prize is celebrated only if WaitForPrize has set up a wait that is not yet done, so a
    // repeated message creates no second effect.
    if (!_prizeWon || _prizeWon->IsDone())
        return;
    auto* effect = &Require(Factory::GetObject<EventsQuizCongratulationsVfx>(vfxContent), "The celebration");
    effect->SetEarningsTotal(prize);
    // Stored before the wait is completed, so that a record arriving during the celebration finds
    // the effect and starts no new wait.
    _prizeVfxPanel = effect;
    _prizeWon->SetResult(true);
}

void PanelQuiz::EndOfQuiz()
{
    // The prize wait, the short wait and the end of the celebration all lead here; the dialog
    // check lets only the first of them open it.
    if (!_datas || !_datas->IsQuizEnded || _endDialog)
        return;
    objForClosing->setVisible(false);
    // Adverts count against the result: ten questions passed with one forgiven give 9, and so no
    // coupon.
    const int correct = CorrectAnswers(*_datas, WatchedAdverts());
    _endDialog = PanelService::CreateDialog<DialogQuizEnd>(rtMiddleContent, 0);
    if (_endDialog) {
        // Without a budget the dialog gets the failure title and a count of 0, whatever number was
        // worked out above.
        if (_datas->TotalBudget != 0) {
            const bool coupon = correct == 10 && _datas->IsWonExternalCode;
            _endDialog->SetQuizEndPanel("TXT_DIALOG_QUIZ_TITLE", coupon ? Text(_datas->ResultMessage) : QString(),
                                        correct, _datas->TotalBudget);
        } else {
            _endDialog->SetQuizEndPanel("TXT_DIALOG_QUIZ_WRONG_TITLE", QString(), 0, 0);
        }
    }
    objJokerLayout->setVisible(false);
}

} // namespace kestrova
