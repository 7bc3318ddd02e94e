#pragma once

#include "core/Event.h"
#include "engine/controls/Controls.h"
#include "protocol/records/BudgetRecords.h"
#include "protocol/records/MissionRecords.h"
#include "protocol/records/PartnerRecords.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// The week's largest squad budget, and below it a row for each way of earning more that the server offers now.
class PanelBudgetManagment : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBack)
    FIELD(Label, txtTotalBudget)
    FIELD(QQuickItem, content)

public:
    /// Every breakdown of the week's budget that arrives; the rows follow it.
    Event<DataUserTeamDetailBudget> DataUserTeamDetailBudgetChanged;

    bool NavbarEnabled() const override { return true; }
    /// Builds the rows of a missions answer in place of the earlier ones, then asks for the breakdown.
    void BuildRows(std::vector<ReceiveDataMissions> missions);
    QQuickItem* Rows() const { return content; }

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void AskForBreakdown();
    void ShowTotal(qint64 budget);
    void OnPartnerCardBudget(const std::optional<ViRivoEarnedBudget>& data, ErrorByte error);

    Subscription _unregisterViRivoEarnedBudget;
};

} // namespace kestrova
