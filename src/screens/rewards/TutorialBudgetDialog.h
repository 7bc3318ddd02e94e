#pragma once

#include "engine/controls/Label.h"
#include "screens/rewards/RewardDialog.h"

namespace kestrova {

/// Hands a new user the welcome budget, whose amount then flies into the squad screen's total.
class TutorialBudgetDialog : public RewardDialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, textBudget)
    /// A hidden copy of `textBudget`, directly below the dialog.
    FIELD(QQuickItem, flyingAmount)
    STATE(QString, title, Title, QString())
    STATE(QString, description, Description, QString())

public:
    QQuickItem* GetOkButton() const { return okButton; }

    Event<TutorialBudgetDialog*> BtnOkClicked;

protected:
    void Initialize() override;
    void OnRevealed() override;
    void OnOk() override;
    void OnDestroy() override;

private:
    void SetBudget(qint64 budget);
    void Land();

    Tween _flight;
    QPointer<QQuickItem> _landing;
};

} // namespace kestrova
