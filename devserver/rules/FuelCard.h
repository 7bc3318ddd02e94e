#pragma once

#include "devserver/accounts/Account.h"
#include "devserver/season/Season.h"
#include "protocol/records/BudgetRecords.h"
#include "protocol/records/PartnerRecords.h"

namespace kestrova::devserver {

// A fuel card that the partner knows, by the plate it is registered to, with the fill-ups made on it this week.
struct KnownFuelCard
{
    const char* plate;
    const char* number;
    int purchasesThisWeek;
};

// The plates that the partner has cards for; any other plate has none.
inline constexpr KnownFuelCard KnownFuelCards[] = {
    {"34KMN123", "7001204000341230", 2},
    {"06ABC42", "7001204000064200", 0},
    {"35İZM35", "7001204000353500", 5},
};

inline constexpr std::int64_t FuelCardSignUpBudget = 1'000'000;
// The partner's plate campaign makes a player who links a plate a Legend for this many weeks, second squad and all.
inline constexpr int PlateCampaignLegendWeeks = 4;

// A plate as the partner reads it: neither case nor the dot of an I tells two plates apart.
QString PlateKey(const QString& plate);
const KnownFuelCard* FindFuelCard(const QString& plate);
// The most that a card earns, and the fuel spend that earns each step of budget.
ViRivoIntegrationBudgetDetail FuelCardTerms();
// What this week's fill-ups have earned in all, within the most that the card earns.
std::int64_t FuelPurchaseBudget(const KnownFuelCard& card, const Account& account, int week);
// Pays the week's fill-ups that have not been paid yet, and reports what this payment holds: those fill-ups and
// their budget, with the sign-up's budget the first time that it is reported.
ViRivoEarnedBudget SettleFuelPurchases(Account& account, int week, std::int64_t unixTime);
// Whether the plate campaign is on for the player: while the season runs, until its Legend membership has come.
bool PlateCampaignOn(const Season& season, const Account& account);
// Makes the player a Legend by the campaign, if it is on for him; whether it did.
bool GrantPlateCampaignLegend(const Season& season, Account& account);

} // namespace kestrova::devserver
