#pragma once

#include "core/Service.h"
#include "net/ServerManager.h"
#include "protocol/records/BudgetRecords.h"
#include "protocol/records/PartnerRecords.h"

namespace kestrova {

struct ReceiveDataInitial;

/// Turns the budget rewards that the server sends, on its own or for another screen's request, into what the player
/// sees: a popup queued on Home or a dialog at once, the new maximum budget, and the budget's analytics. It also asks
/// once a session for what last week earned.
class BudgetListener : public Service<BudgetListener>
{
public:
    BudgetListener();

    /// Whether the player has asked the partner-card screen for this week's fuel purchases in this run; the fuel
    /// budget then shows at once instead of waiting for Home.
    static bool GetPartnerCardCheck();

private:
    void OnInitialData(const ReceiveDataInitial&);
    void OnFirstWeekBudget(const std::optional<DataBudgetFirstWeek>& data, ErrorByte error);
    void OnAdvertBudget(const std::optional<RewardedAdsData>& data, ErrorByte error);
    void OnPartnerCardBudget(const std::optional<ViRivoEarnedBudget>& data, ErrorByte error);
    void OnWeeklyReport(const std::optional<DataWeeklyCalculatedRewardsReport>& report, ErrorByte error);
};

} // namespace kestrova
