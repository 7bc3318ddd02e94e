/*
 * Turns a tap on a choice into a request, an event and a colour. The event reaches every button of
 * the kind and locks it, so a question takes one tap. An answer of the question of the day then
 * waits for the server's reply, which each button compares with its own id; a free joker answer is
 * judged on the spot. A survey option only marks itself and raises its event.
 */
#include "screens/daily/ChoiceButton.h"

#include "core/Async.h"
#include "foundation/sound/SFXManager.h"
#include "screens/daily/InnerPanelQuestion.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

bool IsFreeJokers(const ViewBtnAnswer& answer)
{
    return static_cast<QuestionVariant>(answer.Variant()) == QuestionVariant::FreeJoker;
}

} // namespace

void ChoiceButton::Registration()
{
    BaseView::Registration();
    _btn->Clicked.Subscribe(this, [this] { OnTapped(); });
}

void ChoiceButton::SetData(const ReceiveDataAnswer& data)
{
    _data = data;
    txtContent->SetText(Text(data.answer));
}

void ViewBtnAnswer::Registration()
{
    ChoiceButton::Registration();
    Answered.Subscribe(this, [this](const std::optional<Guid>& id) {
        Lock();
        _tapped = id;
        // Read at the tap, because SetAsSelectedAnswer on another button sets IsFreeUsed when the
        // reply comes, and the right button would then find the joker spent and open no box.
        _freeJokerOpen = !UserJokers::Instance()->DataJokerUsages().value_or(DataJokerUsages()).IsFreeUsed;
    });
    // Every button hears the answer to whichever was chosen, to show the right one.
    ServerManager::Instance()->RegisterHandler<Opcodes::AnswerDailyQuestion>(this, &ViewBtnAnswer::OnAnswered);
}

void ViewBtnAnswer::OnTapped()
{
    if (IsFreeJokers(*this)) {
        SFXManager::ButtonClickSoundAction();
        ServerManager::Instance()->Send<Opcodes::SetQuestionAnswer>(Data().id);
        SetMark(int(_isTrue ? ChoiceMark::Right : ChoiceMark::Wrong));
    } else {
        ServerManager::Instance()->Send<Opcodes::AnswerDailyQuestion>(Data().id);
    }
    Answered.Raise(Data().id);
}

// The free joker's answers were judged when tapped.
void ViewBtnAnswer::OnAnswered(const std::optional<Guid>& correctAnswerId, ErrorByte error)
{
    if (error || IsFreeJokers(*this))
        return;
    // With answers A to D and B correct, B turns green and A, C and D turn red, whichever of them
    // was tapped.
    if (Data().id == correctAnswerId)
        SetAsCorrectAnswer(_freeJokerOpen && _tapped);
    else
        SetAsSelectedAnswer();
}

void ViewBtnAnswer::SetAsSelectedAnswer()
{
    SetMark(int(ChoiceMark::Wrong));
    DataJokerUsages usages = UserJokers::Instance()->DataJokerUsages().value_or(DataJokerUsages());
    usages.IsFreeUsed = true;
    UserJokers::Instance()->SetDataJokerUsages(usages);
}

Task<> ViewBtnAnswer::SetAsCorrectAnswer(bool openJokerBox)
{
    SetMark(int(ChoiceMark::Right));
    if (!openJokerBox)
        co_return;
    // Nothing after the wait reads the button's members.
    co_await Delay(0.5s);
    PanelService::OpenPanel(PanelTypes::JokerBox, PanelJokerBoxProvider::Data{.isFree = true});
}

void ViewBtnOption::Registration()
{
    ChoiceButton::Registration();
    Answered.Subscribe(this, [this](const std::optional<Guid>&) { Lock(); });
}

// The survey sends the choice.
void ViewBtnOption::OnTapped()
{
    SetMark(int(ChoiceMark::Chosen));
    Answered.Raise(Data().id);
}

} // namespace kestrova
