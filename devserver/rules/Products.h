#pragma once

#include "devserver/accounts/Account.h"
#include "devserver/season/Season.h"

#include <QJsonObject>

namespace kestrova::devserver {

inline constexpr int AdvertReward = 500'000;
inline constexpr int AdvertsInPass = 10;

// A joker or right that a product can hold, with its texts in Turkish and English.
struct Perk
{
    ProductRefType type;
    JokerRewardTypes joker;
    const char* art;
    const char* icon;
    const char* title[2];
    const char* description[2];
};

struct Product
{
    const char* id;
    ProductRefType type;
    PackType pack;
    int price; // in kuruş
    std::vector<ProductRefType> perks;
    int legendWeeks = 0;
    const char* undiscountedId = nullptr; // set for a special offer, which no pack of the store lists
};

const Perk& PerkOf(ProductRefType type);
const std::vector<Product>& Products();
const Product* FindProduct(const QString& id);
/// What the store says of its price: the amount in kuruş and the currency's sign.
QJsonObject PriceOf(const Product& product);

void GrantProduct(const Product& product, Account& account, int week);
/// A Legend membership of `weeks` weeks from `week` on, with the perks that the Legend packs hold, as a gift: a
/// membership still running is extended, and nothing counts as bought.
void GrantLegend(Account& account, int week, int weeks);

} // namespace kestrova::devserver
