#include "devserver/views/StoreViews.h"

#include "devserver/Ids.h"
#include "devserver/views/AccountViews.h"

namespace kestrova::devserver {

namespace {

struct Pack
{
    PackType type;
    const char* title[2];
};

constexpr Pack Packs[] = {{PackType::Legend, {"Efsane Üyelik", "Legend Membership"}},
                          {PackType::Triple, {"Üçlü Joker", "Triple Joker"}},
                          {PackType::Single, {"Jokerler", "Jokers"}},
                          {PackType::Mono, {"Ekstralar", "Extras"}},
                          {PackType::KPass, {"K-Pass", "K-Pass"}}};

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

DataProduct ProductRecord(const Caller& caller, const Product& product)
{
    const Season& season = caller.world.season;
    const auto isHeld = [&](ProductRefType perk) {
        return caller.User().Holds(PerkOf(perk).joker, caller.CurrentWeek());
    };
    DataProduct record{.Id = product.id,
                       .IsPurchaseActive =
                           !season.IsOver() && (product.legendWeeks > 0 || !std::ranges::all_of(product.perks, isHeld)),
                       .Type = product.type,
                       .Order = int(&product - Products().data()),
                       .ProductKey = ProductKey(product),
                       .Price = Decimal(product.price, 2),
                       .ImageUrl = caller.world.Picture(QString("cards/") + PerkOf(product.perks.front()).art)};
    if (product.legendWeeks > 0)
        record.WeekCount = product.legendWeeks;
    else
        record.ValidUntil = season.Deadline(caller.CurrentWeek()).toSecsSinceEpoch();
    if (product.type == ProductRefType::JokerTriple)
        record.Discount = DataDiscount{0.25f, caller.Say("indirim", "off")};

    for (const ProductRefType type : product.perks) {
        const Perk& perk = PerkOf(type);
        record.Contents->push_back({.Title = caller.Say(perk.title[0], perk.title[1]),
                                    .IconUrl = caller.world.Picture(QString("products/") + perk.icon),
                                    .Order = int(record.Contents->size()),
                                    .ProductContentType = EnumNumber(type),
                                    .Due = type == ProductRefType::KPass ? AdvertsInPass : 1});
    }
    return record;
}

} // namespace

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
            if (product.pack != pack.type)
                continue;
            listed.push_back(ProductRecord(caller, product));
            perks.insert(perks.end(), product.perks.begin(), product.perks.end());
        }
        categories.push_back({pack.type, caller.Say(pack.title[0], pack.title[1]),
                              Explain(caller, perks, pack.type == PackType::Legend), int(categories.size()), id, true,
                              pack.type == PackType::Triple});
    }
    return store;
}

std::vector<DataBundle> RunningOffers(const Caller& caller)
{
    const World& world = caller.world;
    std::vector<DataBundle> offers;
    if (world.season.IsOver() || caller.User().legendWeeks.contains(caller.CurrentWeek()))
        return offers;
    for (const Product& product : Products()) {
        if (!product.undiscountedId)
            continue;
        DataBundle& offer = offers.emplace_back(
            DataBundle{.Title = caller.Say("Dört hafta Efsane ol", "Be a Legend for four weeks"),
                       .Description = caller.Say("Jokerlerin ve ikinci kadron dört hafta boyunca hazır.",
                                                 "Your jokers and a second squad, four weeks running."),
                       .BadgeTitle = caller.Say("indirim", "off"),
                       .EndDate = world.season.Deadline(caller.CurrentWeek()).toSecsSinceEpoch(),
                       .DiscountRate = 0.3,
                       .IsShownInStore = true,
                       .Product = ProductRecord(caller, product),
                       .StoreOrder = 0,
                       .Id = IdOf(IdKind::Bundle, caller.CurrentWeek()),
                       .MainProductName = product.undiscountedId,
                       .BundleType = BundleType::LegendOffer,
                       .CanSee = world.options.popups,
                       .PopupBackgroundImage = std::vector<OptionalText>{world.Picture("backdrops/crown-gold")},
                       .TitleImage = world.Picture("icons/crown-gold"),
                       .StoreBackgroundImage = world.Picture("cards/crown-gold"),
                       .ButtonText = caller.Say("Efsane ol", "Become a Legend")});
        offer.Product->StoreBundle = DataStoreBundle{*offer.Id, offer.EndDate, offer.Product->Price};
    }
    return offers;
}

Guid ProductKey(const Product& product)
{
    return IdOf(IdKind::Product, int(&product - Products().data()));
}

DataBuyStoreProduct Receipt(const Caller& caller, const Product& product)
{
    DataBuyStoreProduct receipt{LegendWeeks(caller.User()), JokerRecord(caller.User(), caller.CurrentWeek()),
                                product.id, std::nullopt, Explain(caller, product.perks, product.legendWeeks > 0)};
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
