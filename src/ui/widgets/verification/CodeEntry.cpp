#include "ui/widgets/verification/CodeEntry.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/time/TimerCheck.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

namespace {

/// With less of the window left, a code would expire on its way.
constexpr double LastUsableFill = 0.02;

} // namespace

void CodeEntry::StartWindow(int seconds)
{
    _window = seconds;
    _endTime.reset();
    _remaining.reset();
    SetFill(1);
    UpdateTimer();
    if (!_judgedOnEdit)
        UpdateSend();
    UpdateSendAgain();
    Focus();
    SetUpdating(true);
}

void CodeEntry::NewCodeSent()
{
    // The answer to a request made before the screen's first frame, whose window starts then.
    if (_window > 0)
        StartWindow(_window);
}

void CodeEntry::AskingUntil(Task<> request)
{
    _asking = std::move(request);
    UpdateSendAgain();
}

void CodeEntry::Clear()
{
    iFVerify->SetText({});
    _refocus = true;
    FocusWhenUncovered();
}

void CodeEntry::Registration()
{
    MyUI::Registration();
    UpdateSend();
    UpdateSendAgain();
    btnBoxes->Clicked.Subscribe(this, &CodeEntry::Focus);
    btnSend->Clicked.Subscribe(this, &CodeEntry::Submit);
    btnSendAgain->Clicked.Subscribe(this, [this] { NewCodeRequested.Raise(); });
    iFVerify->Changed.Subscribe(this, &CodeEntry::UpdateSend);
    iFVerify->Submitted.Subscribe(this, &CodeEntry::Submit);
}

void CodeEntry::OnUpdate(Seconds)
{
    if (IsCovered())
        _refocus = true;
    FocusWhenUncovered();
    UpdateTimer();
    if (!_judgedOnEdit)
        UpdateSend();
    UpdateSendAgain();
}

bool CodeEntry::IsWindowOpen() const
{
    return _fill > LastUsableFill;
}

void CodeEntry::Focus()
{
    iFVerify->BeginEditing();
    iFVerify->SetCaretPosition(static_cast<int>(iFVerify->Text().size()));
}

bool CodeEntry::IsCovered()
{
    return std::ranges::any_of(Dialog::ActiveDialogs(), [](const QPointer<Dialog>& dialog) { return dialog; });
}

// A refusal comes in a dialog, whichever screen the boxes are on, and the dialog's tap has taken the keyboard.
void CodeEntry::FocusWhenUncovered()
{
    if (!_refocus || IsCovered())
        return;
    _refocus = false;
    Focus();
}

// Before the server's time is known the device's stands in, so that the countdown runs and asking again opens.
void CodeEntry::UpdateTimer()
{
    const std::int64_t now = TimerCheck::ServerTimeOrDevice();
    if (!_endTime)
        _endTime = now + _window;

    const auto remaining = static_cast<double>(*_endTime - now);
    _remaining = remaining;
    txtTimer->SetText(remaining < 0 ? "00:00" : GetTimerString(Seconds(remaining)).trimmed());
    SetFill(std::clamp(remaining / _window, 0.0, 1.0));
}

void CodeEntry::UpdateSend()
{
    btnSend->SetInteractable(IsWindowOpen() && iFVerify->Text().size() == _codeLength);
}

void CodeEntry::UpdateSendAgain()
{
    const bool asking = _asking && !_asking->IsDone();
    btnSendAgain->SetInteractable(!asking && (_judgedOnEdit ? IsOver() : !IsWindowOpen()));
}

// A complete code goes only while the send button takes it; the keyboard's Enter is held to the same.
void CodeEntry::Submit()
{
    if (!_judgedOnEdit && !IsWindowOpen())
        return;
    if (iFVerify->Text().size() == _codeLength) {
        if (btnSend->Interactable())
            CodeSubmitted.Raise(iFVerify->Text());
        return;
    }
    Dialogs::Show(DialogOkayType::Gsmotperror, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                  Language::GetValue("TXT_DIALOG_ERROR_OTP"))
        .BtnOkClicked.Subscribe(this, &CodeEntry::Clear);
}

} // namespace kestrova
