/*
 * Puts the free joker's question on the panel and turns the server's replies into the joker box
 * and the advert offer. ShowQuestion builds the answer buttons from data that must be set
 * beforehand; a tapped button sends its own id and raises the static Answered event, from which
 * the panel remembers the choice. Two server messages then take separate paths: SetQuestionAnswer
 * marks the free joker as used, and AnswerDailyQuestion brings the right id to compare with the
 * remembered one. The panel's own advert button works only between OnShown and OnHidden, which
 * create and cancel its token.
 */
#include "screens/store/question/InnerPanelQuestionFreeJoker.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "core/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/sound/SoundManager.h"
#include "game/adverts/IronSourceManager.h"
#include "net/ServerManager.h"
#include "protocol/ErrorCodes.h"
#include "screens/store/PanelStore.h"
#include "screens/store/question/ViewBtnAnswerDailyQuestion.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

/// The advert for extra budget. It is free of the panel, which the joker box may have closed by the time the player
/// says yes.
Task<> WatchAdvert(CancellationToken token)
{
    IronSourceManager::SetScreenName(AdScreenName::Store);
    try {
        const RewardedAdPayload payload = co_await IronSourceManager::Instance()->ShowRewardedAdAsync(
            "follow_up", token, {.onAdStarted = [] { SoundManager::SetMainMute(false, false); }});
        // The budget is requested only after an advert that reports no error. Cancellation jumps
        // past this line, and the catch swallows it, so the music is still restored below and the
        // awaiting caller carries on.
        if (!payload.HasError())
            ServerManager::Instance()->Send<Opcodes::AddQuestionAdBudget>();
    } catch (const OperationCanceled&) {
    }
    // The music comes back only if the player has it on.
    SoundManager::RestoreMusic();
}

/// After the answer, whether right or wrong, an advert is offered.
Task<> OfferAdvert(bool right)
{
    const bool watch = right ? co_await Dialogs::Ask(DialogYesNoType::Adswatchdone,
                                                     Language::GetValue("TXT_DIALOG_CONGRATULATIONS_TITLE"),
                                                     Language::GetValue("TXT_DIALOG_QUIZ_KNOWING_TRUE"))
                             : co_await Dialogs::Ask(DialogYesNoType::Adswatcherror,
                                                     Language::GetValue("TXT_DIALOG_WRONG_ANSWER_TITLE"),
                                                     Language::GetValue("TXT_DIALOG_QUIZ_WRONG_ANSWER_DESCRIPTION"));
    if (watch)
        co_await WatchAdvert({});
}

} // namespace

void InnerPanelQuestionFreeJoker::Initialize()
{
    InnerPanel::Initialize();
    // Without a current week the title is filled with 0.
    const auto& week = SessionWeek::Instance()->GetCurrentWeek();
    txtAdditionalBudgetEarnedTitle->SetText(
        Language::GetValue("TXT_PANEL_INNER_QUESTION_EARNED_TITLE", week ? week->No : 0));
}

void InnerPanelQuestionFreeJoker::Registration()
{
    InnerPanel::Registration();
    btnAds->Clicked.Subscribe(this, &InnerPanelQuestionFreeJoker::ShowAdvert);
    btnClose->Clicked.Subscribe(this, &InnerPanelQuestionFreeJoker::Close);
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::SetQuestionAnswer>(this, &InnerPanelQuestionFreeJoker::OnAnswerSet);
    server.RegisterHandler<Opcodes::AnswerDailyQuestion>(this, &InnerPanelQuestionFreeJoker::OnRightAnswer);
    ViewBtnAnswerDailyQuestion::Answered.Subscribe(
        this, [this](const std::optional<Guid>& id) { _answerId = id.value_or(Guid()); });
}

void InnerPanelQuestionFreeJoker::OnShown()
{
    InnerPanel::OnShown();
    // OnHidden drops the source, so each showing needs a new one before ShowAdvert will run.
    _cts.emplace();
}

void InnerPanelQuestionFreeJoker::OnHidden()
{
    // Cancelling comes before the reset: it must reach the token that a running ShowAdvert holds.
    // Once the source is gone, ShowAdvert turns away further taps.
    if (_cts)
        _cts->Cancel();
    _cts.reset();
    SetAdvertShowing(false);
    InnerPanel::OnHidden();
}

Task<> InnerPanelQuestionFreeJoker::ShowQuestion()
{
    Log::Info("data: {0}", _questionData.Question);
    resultPanel->setVisible(_questionData.UserAnswerId.has_value());
    txtQuestion->SetText(Text(_questionData.Question));
    try {
        for (const ReceiveDataAnswer& answer : Items(_questionData.Answers)) {
            auto* button = Templates::Instance()->Create<ViewBtnAnswerDailyQuestion>(answerContent);
            if (!button)
                throw Error("The answer has no template.");
            button->SetData(answer);
            // The button learns here whether it is the right one, so a tap can be judged without
            // waiting for the server.
            button->SetIsTrue(answer.id == _questionData.CorrectAnswerId);
            // The short wait brings the buttons in one after another: the fourth comes about 30 ms
            // after the first.
            co_await Delay(10ms);
        }
    } catch (const OperationCanceled&) {
        Log::Info("Operation was cancelled.");
    }
}

void InnerPanelQuestionFreeJoker::OnAnswerSet(const std::optional<DataSetAnswerQuestion>& data)
{
    if (!data)
        return;
    // The whole record is read, changed and set back, so its other fields keep their values; where
    // there is none yet, a default one is started.
    DataJokerUsages usages = UserJokers::Instance()->DataJokerUsages().value_or(DataJokerUsages());
    usages.IsFreeUsed = true;
    UserJokers::Instance()->SetDataJokerUsages(usages);
    if (data->IsCorrect)
        PanelStore::OpenInnerPanelJokerBox(true);
}

void InnerPanelQuestionFreeJoker::OnRightAnswer(std::optional<Guid> rightId, std::optional<std::uint8_t> error)
{
    Log::Info("data: {0}", rightId);
    Log::Info("err: {0}", error);
    if (error) {
        Log::Info("Error Message: {0}", EnumName(static_cast<QustionOfTheDayErrorCodes>(*error)));
        return;
    }
    // An empty right id counts as a wrong answer, and has to be ruled out before it is
    // dereferenced.
    const bool right = rightId && *rightId == _answerId;
    // Not awaited, so the event below does not depend on what the player says to the offer.
    OfferAdvert(right);
    EventPublisher::NotifyObservers("question_join", EventDataList{EventData("answer", right)});
}

Task<> InnerPanelQuestionFreeJoker::ShowAdvert()
{
    if (!_cts || _cts->IsCancelled() || AdvertShowing())
        co_return;
    // Set before the wait, so that a second tap during the advert stops at the guard above.
    SetAdvertShowing(true);
    SFXManager::ButtonClickSoundAction();
    btnAds->SetInteractable(false);
    co_await WatchAdvert(_cts->Token());
    btnAds->SetInteractable(true);
    SetAdvertShowing(false);
}

void InnerPanelQuestionFreeJoker::Close()
{
    SFXManager::ButtonClickSoundAction();
    // Inside a screen the whole screen closes, not just the question in it; standing alone, the
    // panel closes itself.
    if (BasePanel* screen = DependentPanel())
        screen->DeActivate();
    else
        DeActivate();
}

} // namespace kestrova
