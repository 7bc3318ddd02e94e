#pragma once

#include "core/Service.h"
#include "net/ServerManager.h"
#include "ui/dialogs/DialogPrompt.h"

namespace kestrova {

enum class DialogProfileInfoType
{
    Standard,
    Tutorial
};

/// Asks for a team name and sends it. The rules on names are the server's; of a name that it refuses as breaking them,
/// the dialog tells which rule it breaks.
class DialogUsernameChanging : public DialogPrompt, public Findable<DialogUsernameChanging>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, content)

public:
    using VariantType = DialogProfileInfoType;

    // What the tutorial points at, and what it leaves uncovered.
    QQuickItem* GetButton() const { return btnYes; }
    QQuickItem* GetMask() const { return content; }

    /// The server has accepted this name.
    Event<QString> UsernameChanged;

protected:
    void Initialize() override;
    void Registration() override;
    void OnBtnYesClicked() override;
    void OnBtnNoClicked() override;
    void OnIFPromptValueChanged(const QString& text) override;

private:
    Task<> Rename(QString name);
    void OnAnswer(const QString& sent, const OptionalText& name, ErrorByte error);
};

} // namespace kestrova
