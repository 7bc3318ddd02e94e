#include "devserver/rules/FuelCard.h"

namespace kestrova::devserver {

namespace {

constexpr std::uint32_t MaxEarnable = 5'000'000;
constexpr int SpendPerStep = 500; // lira
constexpr int BudgetPerStep = 500'000;

} // namespace

const KnownFuelCard* FindFuelCard(const QString& plate)
{
    for (const KnownFuelCard& card : KnownFuelCards) {
        if (plate == QString::fromUtf8(card.plate))
            return &card;
    }
    return nullptr;
}

ViRivoIntegrationBudgetDetail FuelCardTerms()
{
    return {MaxEarnable, SpendPerStep, BudgetPerStep};
}

std::int64_t FuelPurchaseBudget(const KnownFuelCard& card, const Account& account, int week)
{
    const std::int64_t room = MaxEarnable - account.Earned(week, BudgetSource::FuelCardSignUp);
    return std::clamp<std::int64_t>(std::int64_t(card.purchasesThisWeek) * BudgetPerStep, 0,
                                    std::max<std::int64_t>(room, 0));
}

ViRivoEarnedBudget SettleFuelPurchases(Account& account, int week, std::int64_t unixTime)
{
    const KnownFuelCard* card = FindFuelCard(account.fuelCardPlate);
    ViRivoEarnedBudget earned{.IsIntegrationBudgetCreated = !std::exchange(account.fuelCardSignUpReported, true)};
    if (!card)
        return earned;
    const std::int64_t total = FuelPurchaseBudget(*card, account, week);
    if (const std::int64_t unpaid = total - account.Earned(week, BudgetSource::FuelPurchase); unpaid > 0)
        account.ledger.push_back({week, BudgetSource::FuelPurchase, unpaid, unixTime});
    earned.TotalPurchase = std::uint16_t(card->purchasesThisWeek);
    earned.TotalPurchaseBudget = std::uint32_t(total);
    return earned;
}

} // namespace kestrova::devserver
