#include "devserver/front/GrantControls.h"

#include "devserver/Time.h"
#include "devserver/front/ServerCore.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/rules/AutoFill.h"
#include "devserver/views/StoreViews.h"

namespace kestrova::devserver {

void GrantControls::GrantJoker(const Guid& userId, JokerRewardTypes joker)
{
    Core().AccountOf(userId).jokers[Core().world.season.CurrentWeek()].insert(joker);
    Core().world.accounts.Save();
}

void GrantControls::GrantBudget(const Guid& userId, std::int64_t amount)
{
    Account& account = Core().AccountOf(userId);
    account.ledger.push_back({Core().world.season.CurrentWeek(), BudgetSource::Gift, amount, Now().toSecsSinceEpoch()});
    Core().world.accounts.Save();
    for (const Caller& caller : Core().Callers(&account))
        PushSample(caller, Opcodes::TotalBudget);
}

void GrantControls::SaveSquad(const Guid& userId)
{
    World& world = Core().world;
    Account& account = Core().AccountOf(userId);
    Squad squad{.week = world.season.CurrentWeek()};
    if (AutoFill(squad, world.season, account, Random{world.options.seed}))
        throw std::runtime_error("the budget does not pay for a squad");
    account.Store(std::move(squad));
    world.accounts.Save();
}

bool GrantControls::Purchase(const Guid& userId, const QString& productId)
{
    Account* account = Core().world.accounts.WithId(userId);
    const Product* product = FindProduct(productId);
    if (!account || !product)
        return false;
    // With a fault set, the purchase fails like any request: nothing is granted.
    if (!Core().faults.Replaces(Opcodes::PurchaseCompleted))
        GrantProduct(*product, *account, Core().world.season.CurrentWeek());
    Core().world.accounts.Save();
    for (const Caller& caller : Core().Callers(account))
        caller.connection.Send<Opcodes::PurchaseCompleted>(Receipt(caller, *product));
    return true;
}

} // namespace kestrova::devserver
