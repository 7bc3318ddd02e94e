/*
 * Builds what the store shows to one caller: the catalogue by category, the deals that are
 * running, and the receipt after a purchase. Catalogue walks the packs and turns each listed
 * product into a record through ProductRecord; a discounted product must also be found among the
 * results of RunningOffers, which supplies its countdown. Both the catalogue and the receipt
 * describe their jokers through Explain. Everything is computed afresh from the caller's user, the
 * current week and the world's offer times, and nothing is written back.
 */
#include "devserver/views/StoreViews.h"

#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/views/AccountViews.h"

namespace kestrova::devserver {

namespace {

// One category of the store. The title holds the Turkish text first and the English second, the
// order in which Say takes them.
struct Pack
{
    PackType type;
    const char* title[2];
};

// The position in this table is the order number that Catalogue sends: the legend deal gets 0, the
// triple pack 1. Moving a row moves its category.
constexpr Pack Packs[] = {{PackType::LegendOffer, {"Efsane Fırsatı", "Legend Deal"}},
                          {PackType::Triple, {"Üçlü Joker", "Triple Joker"}},
                          {PackType::FreeJoker, {"Bedava Joker", "Free Joker"}},
                          {PackType::Legend, {"Efsane Üyelik", "Legend Membership"}},
                          {PackType::Single, {"Jokerler", "Jokers"}},
                          {PackType::Double, {"İkili Jokerler", "Joker Pairs"}},
                          {PackType::Mono, {"Ekstralar", "Extras"}},
                          {PackType::KPass, {"K-Pass", "K-Pass"}}};

// The sliding categories stand as pages at the top of the store.
bool Slides(PackType type)
{
    return type == PackType::Triple || type == PackType::LegendOffer;
}

// An offer's product is sold in no pack of its own, except the legend deal, whose pack is the offer itself.
bool IsListed(const Product& product, PackType pack)
{
    return product.pack == pack && (!product.undiscountedId || pack == PackType::LegendOffer);
}

// A timed offer for one product. RunningOffers dereferences what FindProduct returns for
// productId, so it must name a known product. The one name in art is used under backdrops,
// posters, icons and cards, so a picture is needed in each. The discount is only the rate sent
// along; the price comes from the product itself.
struct Deal
{
    const char* productId;
    BundleType design;
    const char* art;
    const char* title[2];
    const char* description[2];
    const char* button[2];
    double discount;
};

// In the order in which they end.
constexpr Deal Deals[] = {
    {"kestrova.golden_substitute_second_captain_offer",
     BundleType::Double,
     "swap-gold",
     {"Altın İkili", "The Golden Pair"},
     {"Altın Yedek ile İkinci Kaptan bu hafta bir arada.", "A Golden Substitute and a Second Captain, this week."},
     {"İkiliyi al", "Get the pair"},
     0.33},
    {"kestrova.joker_triple_offer",
     BundleType::Triple,
     "five-sky",
     {"Üçlü Joker Fırsatı", "Triple Joker Deal"},
     {"Üç joker, tek fiyat: haftanı baştan sona güçlendir.", "Three jokers at one price: power up your whole week."},
     {"Üçlüyü al", "Get all three"},
     0.3},
    {"kestrova.legend_four_week_offer",
     BundleType::LegendOffer,
     "crown-gold",
     {"Dört hafta Efsane ol", "Be a Legend for four weeks"},
     {"Jokerlerin ve ikinci kadron dört hafta boyunca hazır.", "Your jokers and a second squad, four weeks running."},
     {"Efsane ol", "Become a Legend"},
     0.3},
};

// Writes one line for each distinct perk, in the order of first appearance. Catalogue passes the
// perks of a whole pack, where the same joker can come from several products, so a type that
// already has a line is skipped.
DataStoreInfoPopup Explain(const Caller& caller, const std::vector<ProductRefType>& perks, bool isMembership)
{
    std::vector<DataLine> lines;
    for (const ProductRefType type : perks) {
        if (std::ranges::count(lines, std::optional(EnumNumber(type)), &DataLine::ProductContentType) > 0)
            continue;
        const Perk& perk = PerkOf(type);
        lines.push_back({caller.Say(perk.title[0], perk.title[1]), caller.Say(perk.description[0], perk.description[1]),
                         caller.world.Picture(QString("products/") + perk.icon), "#FFC247FF", EnumNumber(type)});
    }
    return {lines, isMembership
                       ? caller.Say("Üyeliğin boyunca her hafta geçerlidir.", "Valid in every week of your membership.")
                       : caller.Say("Yalnızca bu hafta geçerlidir.", "Valid for this week only.")};
}

// The product must be an element of Products() itself, not a copy, because its order is worked out
// from its address. One that is no membership also needs at least one perk, since the first perk
// gives the card its picture.
DataProduct ProductRecord(const Caller& caller, const Product& product)
{
    const Season& season = caller.world.season;
    // Held means held in the current week; a joker from another week does not block a purchase.
    const auto isHeld = [&](ProductRefType perk) {
        return caller.User().Holds(PerkOf(perk).joker, caller.CurrentWeek());
    };
    // A pack stays on sale until the caller holds all its perks: with one joker of a pair held it
    // can still be bought, with both it cannot. A membership skips that test and closes only with
    // the season.
    DataProduct record{
        .Id = product.id,
        .IsPurchaseActive =
            !season.IsOver() && (product.legendWeeks > 0 || !std::ranges::all_of(product.perks, isHeld)),
        .Type = product.type,
        .Order = int(&product - Products().data()),
        .ProductKey = ProductKey(product),
        .Price = Decimal(product.price, 2),
        .ImageUrl = caller.world.Picture(QString("cards/") +
                                         (product.legendWeeks > 0 ? "crown-gold" : PerkOf(product.perks.front()).art))};
    // A membership lasts a number of weeks, while anything else expires at this week's deadline,
    // sent as seconds since the epoch.
    if (product.legendWeeks > 0)
        record.WeekCount = product.legendWeeks;
    else
        record.ValidUntil = season.Deadline(caller.CurrentWeek()).toSecsSinceEpoch();
    if (product.type == ProductRefType::JokerTriple)
        record.Discount = DataDiscount{0.25f, caller.Say("indirim", "off")};

    // A membership is named by its first content, so that comes before what it holds.
    if (product.legendWeeks > 0) {
        record.Contents->push_back({.Title = product.legendWeeks == 1
                                                 ? caller.Say("Haftalık Efsane", "Legend for a week")
                                                 : caller.Say("4 Hafta Efsane", "Legend for 4 weeks"),
                                    .IconUrl = caller.world.Picture("products/joker-legend"),
                                    .Order = 0,
                                    .ProductContentType = EnumNumber(product.type),
                                    .Due = product.legendWeeks});
    }
    for (const ProductRefType type : product.perks) {
        const Perk& perk = PerkOf(type);
        // The order is the size before the insertion, so perks count from 0 in a plain pack and
        // from 1 in a membership, whose own entry has taken 0.
        record.Contents->push_back({.Title = caller.Say(perk.title[0], perk.title[1]),
                                    .IconUrl = caller.world.Picture(QString("products/") + perk.icon),
                                    .Order = int(record.Contents->size()),
                                    .ProductContentType = EnumNumber(type),
                                    .Due = type == ProductRefType::KPass ? AdvertsInPass : 1});
    }
    return record;
}

} // namespace

// A category is sent even when none of its products is listed; its product list is then empty.
DataStore Catalogue(const Caller& caller)
{
    DataStore store;
    auto& products = store.ListProducts.emplace();
    auto& categories = store.ListCategories.emplace();
    for (const Pack& pack : Packs) {
        const Guid id = IdOf(IdKind::Category, EnumNumber(pack.type));
        auto& listed = products[id].emplace();
        std::vector<ProductRefType> perks;
        for (const Product& product : Products()) {
            if (!IsListed(product, pack.type))
                continue;
            DataProduct record = ProductRecord(caller, product);
            // IsListed lets a discounted product through only for the legend deal's pack, so this
            // check concerns that category alone.
            if (product.undiscountedId) {
                // A deal is listed while it runs, with its countdown.
                const auto deals = RunningOffers(caller);
                const auto deal =
                    std::ranges::find(deals, record.Id, [](const DataBundle& bundle) { return bundle.Product->Id; });
                // The deal has ended or is not offered to this caller. Skipping here, before the
                // perks are gathered, also keeps it out of the category's explanation.
                if (deal == deals.end())
                    continue;
                // Copied from the running offer so that the catalogue and the offer show the same
                // identifier, end and price.
                record.StoreBundle = deal->Product->StoreBundle;
            }
            listed.push_back(std::move(record));
            perks.insert(perks.end(), product.perks.begin(), product.perks.end());
        }
        categories.push_back({pack.type, caller.Say(pack.title[0], pack.title[1]),
                              Explain(caller, perks, pack.type == PackType::Legend), int(categories.size()), id, true,
                              Slides(pack.type)});
    }
    return store;
}

// Goes through the deals in table order and keeps those still open to the caller; after the
// season's end there are none.
std::vector<DataBundle> RunningOffers(const Caller& caller)
{
    const World& world = caller.world;
    std::vector<DataBundle> offers;
    if (world.season.IsOver())
        return offers;
    const std::int64_t now = Now().toSecsSinceEpoch();
    for (const Deal& offer : Deals) {
        const auto index = int(&offer - Deals);
        // The deals end an hour apart: the first at firstOfferEnd, the second 3600 seconds later,
        // the third 7200 seconds later. Moving firstOfferEnd therefore shifts them all.
        const std::int64_t end = world.firstOfferEnd + 3600 * index;
        const Product& product = *FindProduct(offer.productId);
        // A legend has no use for the membership deal.
        if (end <= now || (product.legendWeeks > 0 && caller.User().legendWeeks.contains(caller.CurrentWeek())))
            continue;
        // Week 5 and index 2 give 52. A deal thus gets a new number each week, and the numbers
        // stay distinct while the table has at most ten rows.
        const Guid id = IdOf(IdKind::Bundle, caller.CurrentWeek() * 10 + index);
        // The reference is used only until the next deal is appended, as growing the vector may
        // move its elements.
        DataBundle& bundle = offers.emplace_back(DataBundle{
            .Title = caller.Say(offer.title[0], offer.title[1]),
            .Description = caller.Say(offer.description[0], offer.description[1]),
            .BadgeTitle = caller.Say("indirim", "off"),
            .EndDate = end,
            .DiscountRate = offer.discount,
            .IsShownInStore = true,
            .Product = ProductRecord(caller, product),
            .StoreOrder = 2 * index + 1,
            .Id = id,
            .MainProductName = product.undiscountedId,
            .BundleType = offer.design,
            .CanSee = world.options.popups,
            .PopupBackgroundImage = std::vector<OptionalText>{world.Picture(QString("backdrops/") + offer.art),
                                                              world.Picture(QString("posters/") + offer.art)},
            .TitleImage = world.Picture(QString("icons/") + offer.art),
            .StoreBackgroundImage = world.Picture(QString("cards/") + offer.art),
            .ButtonText = caller.Say(offer.button[0], offer.button[1])});
        // Filled in afterwards because it repeats the price of the product record that the bundle
        // has just received.
        bundle.Product->StoreBundle = DataStoreBundle{id, end, bundle.Product->Price};
    }
    return offers;
}

// The index in Products(), found from the address, so a copy of a product will not do.
Guid ProductKey(const Product& product)
{
    return IdOf(IdKind::Product, int(&product - Products().data()));
}

// Call this after the product has been granted: the legend weeks and jokers are read from the user
// as he stands now.
DataBuyStoreProduct Receipt(const Caller& caller, const Product& product)
{
    DataBuyStoreProduct receipt{LegendWeeks(caller.User()), JokerRecord(caller.User(), caller.CurrentWeek()),
                                product.id, std::nullopt, Explain(caller, product.perks, product.legendWeeks > 0)};
    // Only the K-Pass brings a popup, which names the whole sum: the adverts in a pass times the
    // reward for one.
    if (product.type == ProductRefType::KPass) {
        receipt.DataCustomPopup = DataCustomPopupPartnerShip{
            .ImageUrl = caller.world.Picture("products/joker-pass"),
            .Title = caller.Say("K-Pass senin", "The K-Pass is yours"),
            .Description = Format(caller.Say("Bu haftaki bütçene {0} ekledik.", "We added {0} to this week's budget."),
                                  caller.Money(AdvertsInPass * AdvertReward)),
            .ButtonText = caller.Say("Kadroma git", "Go to my squad")};
    }
    return receipt;
}

} // namespace kestrova::devserver
