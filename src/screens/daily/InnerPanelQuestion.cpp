#include "screens/daily/InnerPanelQuestion.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "core/Log.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/views/Factory.h"
#include "game/adverts/IronSourceManager.h"
#include "protocol/ErrorCodes.h"
#include "screens/daily/ChoiceButton.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

AdScreenName AdvertScreenOf(QuestionVariant kind)
{
    return kind == QuestionVariant::FreeJoker ? AdScreenName::Store : AdScreenName::QuestionOfTheDay;
}

// Not a member of the page: the joker box may close the question while the advert runs, and the budget must still be
// asked for. The music is silent while the advert plays and comes back only if the player has it on.
Task<> WatchQuestionAdvert(AdScreenName screen)
{
    IronSourceManager::SetScreenName(screen);
    const RewardedAdPayload result = co_await IronSourceManager::Instance()->ShowRewardedAdAsync(
        "follow_up", {}, {.onAdStarted = [] { SoundManager::SetMainMute(false, false); }});
    if (!result.HasError())
        ServerManager::Instance()->Send<Opcodes::AddQuestionAdBudget>();
    SoundManager::RestoreMusic();
}

} // namespace

ReceiveDataQuestion InnerPanelQuestion::FromFreeJoker(const DataQuestionAnswer& question)
{
    return {.id = question.Id,
            .userAnswerId = question.UserAnswerId,
            .question = question.Question,
            .answers = question.Answers,
            .correctAnswerId = question.CorrectAnswerId};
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
    _btnClose->Clicked.Subscribe(this, &InnerPanelQuestion::Close);
    ViewBtnAnswer::Answered.Subscribe(this, [this](const std::optional<Guid>& id) { _answerId = id.value_or(Guid()); });
    ServerManager& server = *ServerManager::Instance();
    // The answers to its choice buttons' requests, which the server also sends after a free-joker answer.
    server.RegisterHandler<Opcodes::AnswerDailyQuestion>(this, &InnerPanelQuestion::OnAnswered);
    if (Kind() == QuestionVariant::FreeJoker) {
        // Its choice buttons send the choice and wait for nothing; the panel acts on the answer.
        server.RegisterHandler<Opcodes::SetQuestionAnswer>(this, &InnerPanelQuestion::OnAnswerSet);
    }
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

// The question of the day marks what was answered before; the free joker's question, asked only while it is open,
// knows its right answer at once and judges a tap as it comes.
Task<> InnerPanelQuestion::ShowQuestion()
{
    const ReceiveDataQuestion question = QuestionData;
    resultPanel->setVisible(question.userAnswerId.has_value());
    txtQuestion->SetText(Text(question.question));
    for (const ReceiveDataAnswer& answer : Items(question.answers)) {
        auto& button = Require(Factory::GetObject<ViewBtnAnswer>(answerContent, Variant()), "An answer");
        button.SetData(answer);
        if (Kind() == QuestionVariant::FreeJoker) {
            button.SetIsTrue(answer.id == question.correctAnswerId);
        } else {
            if (answer.id == question.userAnswerId)
                button.SetAsSelectedAnswer();
            if (answer.id == question.correctAnswerId)
                button.SetAsCorrectAnswer(false); // an answer given before has had its box
        }
        co_await Delay(0.01s);
    }
}

void InnerPanelQuestion::OnAnswered(const std::optional<Guid>& correctAnswerId, ErrorByte error)
{
    if (error) {
        const auto code = static_cast<QustionOfTheDayErrorCodes>(*error);
        Log::Warning("Error Message: {0}", code);
        Dialogs::ShowError(Dialogs::RefusalText(EnumName(code)));
        return;
    }
    const bool right = correctAnswerId && *correctAnswerId == _answerId;
    DialogYesNo& dialog =
        right ? Dialogs::Show(DialogYesNoType::Adswatchdone, Language::GetValue("TXT_DIALOG_CONGRATULATIONS_TITLE"),
                              Language::GetValue("TXT_DIALOG_QUIZ_KNOWING_TRUE"))
              : Dialogs::Show(DialogYesNoType::Adswatcherror, Language::GetValue("TXT_DIALOG_WRONG_ANSWER_TITLE"),
                              Language::GetValue("TXT_DIALOG_QUIZ_WRONG_ANSWER_DESCRIPTION"));
    const AdScreenName screen = AdvertScreenOf(Kind());
    dialog.BtnYesClicked.Subscribe(&dialog, [screen](DialogYesNo*) { WatchQuestionAdvert(screen); });
    dialog.BtnNoClicked.Subscribe(this, [this](DialogYesNo*) { ButtonNoClicked.Raise(); });
    EventPublisher::NotifyObservers("question_join", {{"answer", right}});
}

// Either answer spends the free joker; a right one wins its box.
void InnerPanelQuestion::OnAnswerSet(const std::optional<DataSetAnswerQuestion>& data)
{
    if (!data)
        return;
    DataJokerUsages usages = UserJokers::Instance()->DataJokerUsages().value_or(DataJokerUsages());
    usages.IsFreeUsed = true;
    UserJokers::Instance()->SetDataJokerUsages(usages);
    if (data->IsCorrect)
        PanelService::OpenPanel(PanelTypes::JokerBox, PanelJokerBoxProvider::Data{.isFree = true});
}

void InnerPanelQuestion::Close()
{
    SFXManager::ButtonClickSoundAction();
    if (BasePanel* screen = DependentPanel())
        screen->DeActivate();
    else
        DeActivate();
}

// The button comes back after every outcome: the server decides whether another advert pays.
Task<> InnerPanelQuestion::WatchAdvert()
{
    if (_cts.IsCancelled() || !AdAvailable())
        co_return;
    SFXManager::ButtonClickSoundAction();
    SetAdAvailable(false);
    btnAds->SetInteractable(false);
    co_await Succeeds(WithCancellation(WatchQuestionAdvert(AdvertScreenOf(Kind())), _cts.Token()));
    SetAdAvailable(true);
    btnAds->SetInteractable(true);
}

} // namespace kestrova
