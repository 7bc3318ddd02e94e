/*
 * Holds the store's catalogue and turns a product into rights on an account. PerkOf describes a
 * single perk, while Products lists the packs, which name their perks by type and so lean on
 * PerkOf's table. GrantProduct and GrantLegend both pass through GrantWeeks, which writes the
 * jokers and the membership week by week; GrantProduct alone also records the kind of Legend pack
 * and pays out the pass.
 */
#include "devserver/rules/Products.h"

#include "devserver/Time.h"

#include <algorithm>

namespace kestrova::devserver {

// Takes the type of a single perk, one that has a row below. Pack types such as JokerTriple or
// LegendWeekly have none, which is why GrantWeeks passes the entries of Product::perks and not
// Product::type. A new perk needs its row here before a product may list it.
const Perk& PerkOf(ProductRefType type)
{
    using Type = ProductRefType;
    using Joker = JokerRewardTypes;
    // Static, so the reference handed out stays valid. The values follow the order of Perk's
    // fields, and in each pair of texts the Turkish one comes first. The product type and the
    // joker are separate enums whose names can differ: Joker gives FreeJoker.
    static constexpr Perk All[] = {
        {Type::SecondCaptain,
         Joker::SecondCaptain,
         "captain-gold",
         "joker-second-captain",
         {"İkinci Kaptan", "Second Captain"},
         {"Başka bir mevkiden ikinci bir kaptan seç, onun puanı da ikiye katlansın.",
          "Name a second captain in another position and double his points too."}},
        {Type::GreatQuintet,
         Joker::GreatQuintet,
         "five-sky",
         "joker-great-quintet",
         {"Muhteşem Beşli", "Great Quintet"},
         {"Aynı kulüpten dört yerine beş futbolcu al.", "Pick five footballers from one club instead of four."}},
        {Type::GoldenSubstitute,
         Joker::GoldenSubstitute,
         "swap-gold",
         "joker-golden-substitute",
         {"Altın Yedek", "Golden Substitute"},
         {"Kulübene, oynamayan herhangi birinin yerine girebilen bir orta saha oyuncusu ekle.",
          "Add a midfielder to your bench who can replace anyone who does not play."}},
        {Type::ProtectionCard,
         Joker::ProtectionCard,
         "shield-lime",
         "joker-protection-card",
         {"Koruma Kartı", "Protection Card"},
         {"Futbolcuların gördüğü kartlar puanından düşmez.", "Cards cost your footballers no points."}},
        {Type::GoldenSubstitutePlus,
         Joker::GoldenSubstitutePlus,
         "swap-violet",
         "joker-golden-substitute-plus",
         {"Altın Yedek Plus", "Golden Substitute Plus"},
         {"Altın yedeğin bütçenden hiçbir şey harcamaz.", "Your golden substitute costs nothing of your budget."}},
        {Type::SecondSquad,
         Joker::SecondSquad,
         "shirt-coral",
         "joker-second-squad",
         {"İkinci Kadro", "Second Squad"},
         {"İki kadro kur, yüksek puan alan sayılsın.", "Pick two squads; the higher score counts."}},
        {Type::AssistantAutoFill,
         Joker::AssistantAutoFill,
         "wand-violet",
         "joker-assistant",
         {"Asistan", "Assistant"},
         {"Kadrondaki boşlukları asistanın doldursun.", "Let your assistant fill the gaps in your squad."}},
        {Type::Joker,
         Joker::FreeJoker,
         "star-gold",
         "joker-mystery",
         {"Joker Kutusu", "Joker Box"},
         {"Bir topu seç, içinden çıkan joker ya da bütçe senin.",
          "Pick a ball: the joker or the budget inside it is yours."}},
        {Type::KPass,
         Joker::KPass,
         "ticket-lime",
         "joker-pass",
         {"K-Pass", "K-Pass"},
         {"On reklamın bütçesini izlemeden, hemen al.",
          "Get the budget of ten adverts at once, without watching them."}},
    };
    return *std::ranges::find(All, type, &Perk::type);
}

namespace {

// One list for the Legend packs and for GrantLegend, so a membership given as a gift brings the
// same perks as a bought one.
const std::vector<ProductRefType>& LegendPerks()
{
    using enum ProductRefType;
    static const std::vector<ProductRefType> perks = {SecondCaptain, GreatQuintet, GoldenSubstitute, SecondSquad};
    return perks;
}

// The perks for `legendWeeks` weeks from `week` on, and the membership with them; without a membership, for the week.
void GrantWeeks(const std::vector<ProductRefType>& perks, int legendWeeks, Account& account, int week)
{
    // A membership that is still running is extended.
    int first = week;
    // Moves on to the first week that the membership does not cover yet. With weeks 5 to 8 held,
    // four more weeks granted in week 6 start at 9 and run to 12. A product without a membership
    // skips this and stays with the given week.
    while (legendWeeks > 0 && account.legendWeeks.contains(first))
        ++first;
    // With legendWeeks at 0 the maximum makes this one week, so first and last are both the given
    // week. The season's last week cuts off a longer run, and if first is already past it the loop
    // does nothing.
    const int last = std::min(first + std::max(legendWeeks, 1) - 1, Season::WeekCount);
    for (int covered = first; covered <= last; ++covered) {
        for (const ProductRefType perk : perks)
            account.jokers[covered].insert(PerkOf(perk).joker);
        // The membership is marked for the same weeks that receive the perks, and the next grant
        // looks at these marks to find where to go on.
        if (legendWeeks > 0)
            account.legendWeeks.insert(covered);
    }
}

} // namespace

// An offer is a product of its own with the type of its full-price pack, so a type does not single
// out a product: LegendFourWeek stands here at 29999 and at 20999. Only the id does, and
// undiscountedId names the full-price pack by it.
const std::vector<Product>& Products()
{
    using enum ProductRefType;
    // Built on the first call and never changed afterwards, so pointers from FindProduct stay
    // valid while the program runs. The values follow the order of Product's fields, and for that
    // reason an offer without a membership still writes its 0 weeks before undiscountedId.
    static const std::vector<Product> All = {
        {"kestrova.second_captain", SecondCaptain, PackType::Single, 2999, {SecondCaptain}},
        {"kestrova.great_quintet", GreatQuintet, PackType::Single, 2499, {GreatQuintet}},
        {"kestrova.golden_substitute", GoldenSubstitute, PackType::Single, 2499, {GoldenSubstitute}},
        {"kestrova.protection_card", ProtectionCard, PackType::Single, 1999, {ProtectionCard}},
        {"kestrova.golden_substitute_second_captain",
         GoldenSubstituteSecondCaptain,
         PackType::Double,
         4499,
         {GoldenSubstitute, SecondCaptain}},
        {"kestrova.protection_card_second_captain",
         ProtectionCardSecondCaptain,
         PackType::Double,
         3999,
         {SecondCaptain, ProtectionCard}},
        {"kestrova.protection_card_golden_substitute",
         ProtectionCardGoldenSubstitute,
         PackType::Double,
         3999,
         {GoldenSubstitute, ProtectionCard}},
        {"kestrova.free_joker", Joker, PackType::FreeJoker, 0, {Joker}},
        {"kestrova.joker_triple",
         JokerTriple,
         PackType::Triple,
         6499,
         {SecondCaptain, GreatQuintet, GoldenSubstitutePlus}},
        {"kestrova.golden_substitute_plus", GoldenSubstitutePlus, PackType::Mono, 3499, {GoldenSubstitutePlus}},
        {"kestrova.second_squad", SecondSquad, PackType::Mono, 3999, {SecondSquad}},
        {"kestrova.assistant_autofill", AssistantAutoFill, PackType::Mono, 1499, {AssistantAutoFill}},
        {"kestrova.kpass", KPass, PackType::KPass, 4999, {KPass}},
        {"kestrova.legend_weekly", LegendWeekly, PackType::Legend, 8999, LegendPerks(), 1},
        {"kestrova.legend_four_week", LegendFourWeek, PackType::Legend, 29999, LegendPerks(), 4},
        {"kestrova.legend_four_week_offer", LegendFourWeek, PackType::LegendOffer, 20999, LegendPerks(), 4,
         "kestrova.legend_four_week"},
        {"kestrova.joker_triple_offer",
         JokerTriple,
         PackType::Triple,
         4499,
         {SecondCaptain, GreatQuintet, GoldenSubstitutePlus},
         0,
         "kestrova.joker_triple"},
        {"kestrova.golden_substitute_second_captain_offer",
         GoldenSubstituteSecondCaptain,
         PackType::Double,
         2999,
         {GoldenSubstitute, SecondCaptain},
         0,
         "kestrova.golden_substitute_second_captain"},
    };
    return All;
}

// Null for an id that the catalogue does not have, so the caller must check before granting.
const Product* FindProduct(const QString& id)
{
    const auto found = std::ranges::find_if(Products(), [&](const Product& product) { return id == product.id; });
    return found == Products().end() ? nullptr : &*found;
}

// A whole number of kuruş beside the lira sign: 2999 means 29.99 lira. For an offer it is the
// reduced price.
QJsonObject PriceOf(const Product& product)
{
    return {{"price", product.price}, {"currency", "₺"}};
}

void GrantProduct(const Product& product, Account& account, int week)
{
    GrantWeeks(product.perks, product.legendWeeks, account, week);
    // Remembers which kind of membership was bought. One week counts as weekly and any other
    // length as four-week, so a pack of a new length would need a case here.
    if (product.legendWeeks > 0)
        account.legendTypes.insert(product.legendWeeks == 1 ? LegendTypes::LegendWeekly : LegendTypes::LegendFourWeek);
    // The pass pays at once, in the week it is granted for: 10 adverts at 500,000 make 5,000,000
    // under its own budget source.
    if (product.type == ProductRefType::KPass)
        account.ledger.push_back({week, BudgetSource::Pass, AdvertsInPass * AdvertReward, Now().toSecsSinceEpoch()});
}

void GrantLegend(Account& account, int week, int weeks)
{
    // At least one week, because GrantWeeks reads 0 as no membership and would hand out the perks
    // for a week without it. As legendTypes is left alone, the gift does not count as a purchase.
    GrantWeeks(LegendPerks(), std::max(weeks, 1), account, week);
}

} // namespace kestrova::devserver
