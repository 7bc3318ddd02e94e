#pragma once

#include "core/Task.h"
#include "engine/controls/Controls.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// The boxes of a one-time code, the ring of its validity on the server's clock, and the buttons that send the code
/// and ask for a new one. A screen embeds CodeEntryTemplate, calls StartWindow() and answers the two events, and calls
/// NewCodeSent() once the server says that the new code went.
class CodeEntry : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    /// Holds the code, unseen; the boxes only show how much of it there is.
    FIELD(InputField, iFVerify)
    FIELD(Button, btnBoxes)
    FIELD(Button, btnSend)
    FIELD(Button, btnSendAgain)
    FIELD(Label, txtTimer)
    STATE(int, codeLength, CodeLength, 4)
    /// The share of the window that remains.
    STATE(double, fill, Fill, 1)
    /// The send button is judged when the code changes rather than every frame: a code completed in time can still be
    /// sent once the countdown has run out, and asking again opens only then.
    STATE(bool, judgedOnEdit, JudgedOnEdit, false)

public:
    /// Lets a code be sent for the next `seconds`.
    void StartWindow(int seconds);
    /// Starts the window again for a new code that the server has sent; a refused one leaves asking again open.
    void NewCodeSent();
    /// Keeps asking again shut while `request` is under way, for a screen with work to do before the loading state
    /// covers it.
    void AskingUntil(Task<> request);
    /// Empties the boxes for another try. After any dialog over them the keyboard comes back to them once it is gone.
    void Clear();

    /// With a code of the right length, within the window.
    Event<QString> CodeSubmitted;
    /// The screen asks the server; the loading state, or AskingUntil(), keeps a second tap off until the answer comes.
    Event<> NewCodeRequested;

protected:
    void Registration() override;
    void OnUpdate(Seconds delta) override;

private:
    bool IsWindowOpen() const;
    bool IsOver() const { return _remaining && *_remaining < 0; }
    void Focus();
    static bool IsCovered();
    void FocusWhenUncovered();
    void UpdateTimer();
    void UpdateSend();
    void UpdateSendAgain();
    void Submit();

    int _window = 0;
    /// In server time, or the device's while that is unknown; absent until the window's first frame.
    std::optional<qint64> _endTime;
    std::optional<double> _remaining;
    bool _refocus = false;
    std::optional<Task<>> _asking;
};

} // namespace kestrova
