#pragma once

#include "engine/controls/InputField.h"
#include "ui/dialogs/DialogYesNo.h"

namespace kestrova {

/// The two-button dialog with one text field.
class DialogPrompt : public DialogYesNo
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(InputField, iFPrompt)

public:
    QString IfText() const { return iFPrompt->Text(); }
    /// Counts as a change of the field, as typing does.
    void SetIfText(const QString& text) { iFPrompt->SetText(text); }

    Event<QString> IfEndEdited;
    Event<QString> IfValueChanged;

protected:
    void Registration() override;
    virtual void OnIFPromptEndEdited(const QString& text) { IfEndEdited.Raise(text); }
    virtual void OnIFPromptValueChanged(const QString& text) { IfValueChanged.Raise(text); }
};

} // namespace kestrova
