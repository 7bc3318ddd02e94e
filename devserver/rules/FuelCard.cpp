#include "devserver/rules/FuelCard.h"

#include "devserver/rules/Products.h"

namespace kestrova::devserver {

namespace {

constexpr std::uint32_t MaxEarnable = 5'000'000;
constexpr int SpendPerStep = 500; // lira
constexpr int BudgetPerStep = 500'000;
// The campaign's Legend comes once a season, however often the card comes and goes.
constexpr auto PlateCampaignLegendKey = "plate campaign legend";

// The sign-up pays once a season, in whichever week the card was first linked.
std::int64_t SignUpPaid(const Account& account)
{
    std::int64_t paid = 0;
    for (const LedgerEntry& entry : account.ledger)
        paid += entry.source == BudgetSource::FuelCardSignUp ? entry.amount : 0;
    return paid;
}

} // namespace

QString PlateKey(const QString& plate)
{
    // Upper-casing without a language turns i and ı into I and leaves İ, which then loses its dot too.
    return plate.toUpper().replace(QChar(0x130), u'I');
}

const KnownFuelCard* FindFuelCard(const QString& plate)
{
    const QString key = PlateKey(plate);
    for (const KnownFuelCard& card : KnownFuelCards) {
        if (key == PlateKey(QString::fromUtf8(card.plate)))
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
    ViRivoEarnedBudget earned{.IsIntegrationBudgetCreated = !std::exchange(account.fuelCardSignUpReported, true)};
    if (earned.IsIntegrationBudgetCreated)
        earned.TotalPurchaseBudget = std::uint32_t(SignUpPaid(account));
    const KnownFuelCard* card = FindFuelCard(account.fuelCardPlate);
    if (!card)
        return earned;
    const std::int64_t unpaid =
        FuelPurchaseBudget(*card, account, week) - account.Earned(week, BudgetSource::FuelPurchase);
    if (unpaid <= 0)
        return earned;
    account.ledger.push_back({week, BudgetSource::FuelPurchase, unpaid, unixTime});
    // The fill-ups that this payment is for: the last of them may be paid in part, where the most was reached.
    earned.TotalPurchase = std::uint16_t((unpaid + BudgetPerStep - 1) / BudgetPerStep);
    earned.TotalPurchaseBudget += std::uint32_t(unpaid);
    return earned;
}

bool PlateCampaignOn(const Season& season, const Account& account)
{
    return !season.IsOver() && !account.seen.contains(PlateCampaignLegendKey);
}

bool GrantPlateCampaignLegend(const Season& season, Account& account)
{
    if (!PlateCampaignOn(season, account))
        return false;
    account.SeeFirst(PlateCampaignLegendKey);
    GrantLegend(account, season.CurrentWeek(), PlateCampaignLegendWeeks);
    return true;
}

} // namespace kestrova::devserver
