/*
 * Shows one answer and, when tapped, sends its id, sets its own verdict and raises Answered. That
 * event is static and every button subscribes to it, so one tap disables them all, the tapped one
 * included.
 */
#include "screens/store/question/ViewBtnAnswerDailyQuestion.h"

#include "core/Log.h"
#include "foundation/sound/SFXManager.h"
#include "net/ServerManager.h"

namespace kestrova {

void ViewBtnAnswerDailyQuestion::SetData(const ReceiveDataAnswer& data)
{
    _data = data;
    txtContent->SetText(Text(data.answer));
}

void ViewBtnAnswerDailyQuestion::Registration()
{
    BaseView::Registration();
    btn->Clicked.Subscribe(this, &ViewBtnAnswerDailyQuestion::OnClicked);
    Answered.Subscribe(this, [this](const std::optional<Guid>&) { btn->SetInteractable(false); });
}

void ViewBtnAnswerDailyQuestion::OnClicked()
{
    SFXManager::ButtonClickSoundAction();
    Log::Info("Data ID {0}", _data.id);
    ServerManager::Instance()->Send<Opcodes::SetQuestionAnswer>(_data.id);
    // The verdict rests on SetIsTrue having been called beforehand; otherwise it is 2, wrong.
    SetVerdict(_isTrue ? 1 : 2);
    Answered.Raise(_data.id);
}

} // namespace kestrova
