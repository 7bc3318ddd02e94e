#include "game/budget/WomenLeagueClaim.h"

#include "analytics/stream/KinesisEventsObject.h"
#include "game/squad/BudgetService.h"
#include "user/UserManager.h"

namespace kestrova {

void RecordWomenLeagueClaim(std::uint32_t amount)
{
    UserManager& user = *UserManager::Instance();
    KinesisEventsObject& stream = *KinesisEventsObject::Instance();
    // The budget as it stood before the claim.
    stream.SendDiffEvent({.itemAmount = amount,
                          .reason = "women-oracle",
                          .reasonAction = "women-oracle",
                          .lastValue = BudgetService::Instance()->GetMaxBudget()});
    user.SetWLBudget(amount);
    user.SetIsUserClaimedWLBudget(true);
    stream.SendClaimWomanSuperLeague(amount);
}

} // namespace kestrova
