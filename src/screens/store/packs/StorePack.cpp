/*
 * Builds the packs of the store: it picks a strategy for the category's kind, lays the pack out
 * and creates its product items. StorePackStrategyFactory looks up the strategy and wraps it for
 * sliding categories. ApplyView must run before GenerateStoreItem, because it stores the pack that
 * the items are created under. SetProductListData then drops ended products, chooses backgrounds
 * and asks the strategy for an item for each one left. Membership packs differ in having their own
 * header, their own items' area and a banner that is loaded separately.
 */
#include "screens/store/packs/StorePack.h"

#include "core/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/time/TimerCheck.h"
#include "game/store/StoreInfo.h"
#include "screens/store/items/PackStoreItems.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/UserProfile.h"

#include <functional>
#include <map>

namespace kestrova {

namespace {

/// Makes the items of one template under the pack's content, each told the pack kind given.
template <class Item>
class ItemStrategy : public IPackViewStrategy
{
public:
    // Without a kind the items take the pack's own, which lets one strategy class serve both
    // single and double packs.
    explicit ItemStrategy(std::optional<PackType> packType = {}) : _packType(packType) {}

    // Needs ApplyView to have set _pack. The product must already carry its final background,
    // since colour and picture are passed to the item here.
    BaseStoreItem* GenerateStoreItem(const DataProduct& product) override
    {
        auto* item = Templates::Instance()->Create<Item>(_pack->StandartContentItem());
        if (!item)
            throw Error("The store item of {0} has no template.", product.Id);
        item->SetData(product, _packType.value_or(_pack->StorePackType()));
        // A membership deal shows the picture that the server sends.
        if constexpr (!std::is_same_v<Item, LegendOfferStoreItem>)
            item->SetBg(QColor::fromRgbF(float(product.BackgroundColor.red), float(product.BackgroundColor.green),
                                         float(product.BackgroundColor.blue), float(product.BackgroundColor.alpha)),
                        product.Background);
        // Given only when the pack has an explanation; otherwise the item keeps what it has.
        if (_pack->PopupInfo())
            item->SetInfoPopupData(*_pack->PopupInfo());
        return item;
    }

private:
    std::optional<PackType> _packType;
};

/// The heights that a kind's pack keeps at the least, on a 1080-wide screen, and what it sets on its items' area.
struct PackLayout
{
    double pack = 0;
    // A value of 0, as triple and free joker packs have, asks for no minimum height.
    double content = 0;
};

/// The common header and the kind's heights; single packs stand taller, and a standard pack's items' area keeps
/// the pack's height.
template <class Item>
class SizedStrategy : public ItemStrategy<Item>
{
public:
    SizedStrategy(PackLayout layout, std::optional<PackType> packType = {})
        : ItemStrategy<Item>(packType), _layout(layout)
    {}

    void ApplyView(StorePack& pack) override
    {
        // The base step comes first, as it records the pack and writes the title.
        IPackViewStrategy::ApplyView(pack);
        pack.ShowHeader(false);
        pack.SetMinimumHeight(_layout.pack);
        pack.SetContentMinimumHeight(_layout.content);
    }

private:
    PackLayout _layout;
};

class StandardItems : public ItemStrategy<StandardStoreItem>
{
public:
    void ApplyView(StorePack& pack) override
    {
        IPackViewStrategy::ApplyView(pack);
        pack.ShowHeader(false);
        // A single pack gets 930 and a double one 879; the same figure goes to the pack and to its
        // standard items' area.
        const double height = pack.PackTypeForFactory() == PackType::Single ? 930 : 879;
        pack.SetMinimumHeight(height);
        pack.SetStandartContentMinimumHeight(height);
    }
};

/// Memberships show no picture of the palette and keep their own explanation.
class LegendItems : public IPackViewStrategy
{
public:
    void ApplyView(StorePack& pack) override
    {
        IPackViewStrategy::ApplyView(pack);
        pack.ShowHeader(true);
        pack.SetMinimumHeight(900);
        pack.SetContentMinimumHeight(330);
        pack.SetContentPaddingTop(10);
        pack.SetContentPaddingBottom(30);
        // Not awaited: the layout is complete at once, and the banner appears later if its picture
        // arrives.
        pack.ShowLegendBanner();
    }

    BaseStoreItem* GenerateStoreItem(const DataProduct& product) override
    {
        auto* item = Templates::Instance()->Create<LegendStoreItem>(_pack->LegendContentItem());
        if (!item)
            throw Error("The store item of {0} has no template.", product.Id);
        // The kind is fixed, and no background is set, so what SetProductListData chose is not
        // used here.
        item->SetData(product, PackType::Legend);
        return item;
    }
};

/// A sliding category stands as a page of the store's slider, which gives every page one height.
class SliderViewStrategy : public IPackViewStrategy
{
public:
    // Takes ownership of the kind's own strategy, which goes on making the items.
    explicit SliderViewStrategy(std::unique_ptr<IPackViewStrategy> inner) : _inner(std::move(inner)) {}

    void ApplyView(StorePack& pack) override
    {
        // The inner strategy must run first: it needs the pack for its items, and the heights it
        // sets are replaced just below. A mono pack's 569, for example, becomes 582.
        _inner->ApplyView(pack);
        _pack = &pack;
        pack.SetMinimumHeight(582);
        pack.SetContentMinimumHeight(582);
    }

    BaseStoreItem* GenerateStoreItem(const DataProduct& product) override { return _inner->GenerateStoreItem(product); }

private:
    std::unique_ptr<IPackViewStrategy> _inner;
};

using Maker = std::function<std::unique_ptr<IPackViewStrategy>()>;

// Holds makers rather than strategies, because a strategy remembers its pack and so cannot be
// shared between packs. The table is built once, on first use.
const std::map<PackType, Maker>& Strategies()
{
    static const std::map<PackType, Maker> table{
        {PackType::Single, [] { return std::make_unique<StandardItems>(); }},
        {PackType::Double, [] { return std::make_unique<StandardItems>(); }},
        {PackType::Triple,
         [] {
             return std::make_unique<SizedStrategy<TripleStoreItem>>(PackLayout{562, 0}, PackType::Triple);
         }},
        {PackType::Mono,
         [] {
             return std::make_unique<SizedStrategy<MonoStoreItem>>(PackLayout{569, 569}, PackType::Mono);
         }},
        {PackType::Legend, [] { return std::make_unique<LegendItems>(); }},
        {PackType::KPass,
         [] {
             return std::make_unique<SizedStrategy<KPassStoreItem>>(PackLayout{569, 569}, PackType::KPass);
         }},
        {PackType::FreeJoker,
         [] {
             return std::make_unique<SizedStrategy<FreeJokerStoreItem>>(PackLayout{510, 0}, PackType::FreeJoker);
         }},
        {PackType::LegendOffer,
         [] {
             return std::make_unique<SizedStrategy<LegendOfferStoreItem>>(PackLayout{569, 569}, PackType::LegendOffer);
         }},
    };
    return table;
}

} // namespace

// Keeps a plain pointer to the pack without owning it, so the pack must outlive the use of this
// strategy.
void IPackViewStrategy::ApplyView(StorePack& pack)
{
    _pack = &pack;
    pack.SetTitle(Text(pack.Category().Title));
}

// Throws for a kind that is not in the table, so a new PackType needs an entry there before a
// category may use it.
std::unique_ptr<IPackViewStrategy> StorePackStrategyFactory::CreateStrategy(const DataProductsCategory& category)
{
    const auto found = Strategies().find(category.PackId);
    if (found == Strategies().end())
        throw Error("Strategy for {0} is not implemented.", category.PackId);
    auto strategy = found->second();
    if (category.IsSlide)
        return std::make_unique<SliderViewStrategy>(std::move(strategy));
    return strategy;
}

// Picks the palette entry for a product's position, or nothing when the palette is empty or a lone
// product needs no palette. Positions are spread evenly over the palette: with 3 products and 4
// entries, positions 0, 1 and 2 give 0, 1 and 3. Position must not be negative.
std::optional<int> StorePack::PaletteIndex(int categoryType, int position, int count, int paletteSize)
{
    int index = 0;
    if (categoryType == 1) {
        // Category type 1 has a fixed pattern for its first four products, and later ones take
        // entry 1.
        static constexpr int firstFour[] = {1, 1, 0, 2};
        index = position < 4 ? firstFour[position] : 1;
    } else if (count < 2) {
        return {};
    } else {
        // position × size / count to the nearest whole number, a half going to the even one.
        const int scaled = position * paletteSize;
        // Whole-number arithmetic makes halves exact. Position 1 of 2 with 3 entries is 1.5 and
        // goes to 2; with 5 entries it is 2.5 and stays at 2. The count is at least 2 here, so the
        // division is defined.
        index = scaled / count;
        const int twiceRest = 2 * (scaled % count);
        if (twiceRest > count || (twiceRest == count && index % 2 == 1))
            ++index;
    }
    if (paletteSize <= 0)
        return {};
    // Rounding can go one past the end: position 3 of 4 with 2 entries is 1.5, which becomes 2 and
    // is brought back to 1. The fixed pattern is limited in the same way for a short palette.
    return std::min(index, paletteSize - 1);
}

void StorePack::ShowHeader(bool legend)
{
    objLegendPack->setVisible(legend);
    objStandartPack->setVisible(!legend);
}

// Only a product with a store bundle can end, and none does while the server time is unknown. With
// an end of 100, it still runs at 99 and has ended at 100.
bool StorePack::HasEnded(const DataProduct& product)
{
    const auto now = TimerCheck::ServerTime();
    return product.StoreBundle && now && product.StoreBundle->EndDate - *now < 1;
}

void StorePack::SetData(const DataProductsCategory& data)
{
    _dataCategory = data;
    // A category without an explanation leaves the earlier one in place, as _popupInfo is not
    // cleared.
    if (data.PopupInfo)
        _popupInfo = data.PopupInfo;
}

// Replaces the stored products but only appends to items, so emptying that list is up to the
// caller. The strategy must be set and applied to this pack beforehand.
void StorePack::SetProductListData(const std::vector<DataProduct>& products, QList<QPointer<BaseStoreItem>>& items)
{
    _dataProducts.clear();
    // Ended products still count, so the others keep their position and background when one drops
    // out.
    const int count = int(products.size());
    for (int position = 0; position < count; ++position) {
        DataProduct product = products[size_t(position)];
        if (HasEnded(product))
            continue;
        // Replaces the opacity that came with the product, before the item reads the colour.
        product.BackgroundColor.alpha = 0.9;
        // Matches the cases in which PaletteIndex can give an entry, so an empty result below
        // means an empty palette and leaves the picture name empty.
        if (product.CategoryType == 1 || count >= 2) {
            const auto index =
                PaletteIndex(product.CategoryType, position, count, int(storeItemBackgroundPalette.size()));
            product.Background = index ? storeItemBackgroundPalette[*index] : QString();
        } else {
            product.Background = singleItemBackground;
        }
        _dataProducts.push_back(product);
        items.append(_strategy->GenerateStoreItem(product));
    }
}

// Invites the user to the plate offer. It needs the offer to be active, an account without a plate
// number and a picture address; if one of these is lacking, the button stays hidden.
Task<> StorePack::ShowLegendBanner()
{
    bannerButton->SetActive(false);
    const auto& plate = LegendStatus::Instance()->DataInitialPlateIntegration();
    if (!LegendStatus::Instance()->IsGiveLegendPlateActive() ||
        !Text(UserProfile::Instance()->AccountDetails().ViRivoPlateNo()).isEmpty() || !plate ||
        Text(plate->IsGiveLegendPlateImgUrl).isEmpty())
        co_return;
    // Without its picture the invitation says nothing, so it stays away.
    if (!co_await ShowRemotePicture(bannerImage, plate->IsGiveLegendPlateImgUrl))
        co_return;
    bannerButton->SetActive(true);
    // Drops the handler of an earlier call; without this, one tap would open the panel several
    // times after the banner is shown again.
    bannerButton->Clicked.Clear();
    const auto target = static_cast<PanelTypes>(plate->IsGiveLegendPlateClickAction);
    bannerButton->Clicked.Subscribe(this, [target] { PanelService::OpenPanel(target); });
}

void StorePack::Registration()
{
    MyUI::Registration();
    btnInfo->Clicked.Subscribe(this, &StorePack::OnBtnInfoClicked);
    // Both headers have an information button, and the two open the same explanation, as
    // ShowHeader shows one header at a time.
    btnLegendInfo->Clicked.Subscribe(this, &StorePack::OnBtnInfoClicked);
}

void StorePack::OnBtnInfoClicked()
{
    StoreInfo::ShowInfo(_dataCategory);
}

} // namespace kestrova
