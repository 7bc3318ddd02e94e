#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/BudgetRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// One line of the budget's breakdown.
class TextBudgetController : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, name, Name, QString())
    STATE(QString, budget, Budget, QString())
    STATE(bool, earned, Earned, false)
};

/// Where the week's budget came from, with a button to the missions that earn more.
class DialogWeeklyRemainingBudgetDetails : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnClose)
    FIELD(Button, btnBackdrop)
    FIELD(Button, btnIncreaseBudget)
    FIELD(QQuickItem, scrollContent)
    STATE(QString, headerText, HeaderText, QString())

public:
    /// The breakdown of a week under its total budget: the open week's as the squad screen counts it, a played
    /// week's as the server kept it.
    static DialogWeeklyRemainingBudgetDetails& Show(const DataUserTeamDetailBudget& data, qint64 total);

    void Inject(const DataUserTeamDetailBudget& data, qint64 total);

protected:
    void Registration() override;

private:
    void AddLine(const char* key, qint64 amount);
    void OnBtnIncreaseBudget();
    void OpenMissionPanel();
};

} // namespace kestrova
