#pragma once

#include "engine/controls/Controls.h"
#include "foundation/language/Language.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/SignInRecords.h"
#include "screens/onboarding/entry/PanelOnset.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/Dialog.h"

#include <QFile>

namespace kestrova {

/// A journey through the screens before Home.
class OnboardingJourney : public Journey
{
public:
    void LaunchToEntry()
    {
        LaunchReturning();
        WaitFor<PanelOnset>(30s);
        Settle();
    }

    /// Taps the entry screen's `button` and waits for the screen T.
    template <class T>
    void Open(const char* button)
    {
        TapField(button);
        WaitFor<T>();
        Settle();
    }

    /// Waits for a dialog that shows the text of `key`, and taps its `button`.
    void Answer(const QString& key, const char* button = "btnOk")
    {
        Expect([&] { return Find<Dialog>() && Shows(Tr(key), Find<Dialog>()); }, key);
        Expect([] { return !TransitionPanelHandler::Instance()->IsActive() || IsCurtainHalfOpen(); }, "the curtain");
        Shot("dialog-" + key.toLower());
        const QPointer<Dialog> dialog = Find<Dialog>();
        Tap(Field(button, dialog));
        Expect([&] { return !dialog; }, "the dialog to close");
    }

    bool CanTap(const char* field) { return static_cast<Control*>(Field(field))->Interactable(); }

    /// Whether the outside analytics services have been told anything that contains `text`.
    bool Reported(const QByteArray& text) const
    {
        QFile journal(folder.filePath("analytics.jsonl"));
        return journal.open(QIODevice::ReadOnly) && journal.readAll().contains('"' + text + '"');
    }

    template <Opcodes Opcode>
    RequestOf<Opcode> Last()
    {
        Expect([this] { return server.Count(Opcode) > 0; }, EnumName(Opcode));
        return server.Requests<Opcode>().back();
    }

private:
    static bool IsCurtainHalfOpen() { return TransitionPanelHandler::Instance()->IsHalfOpen(); }
};

} // namespace kestrova
