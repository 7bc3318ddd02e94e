#include "screens/store/packs/StorePack.h"

#include "core/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/time/TimerCheck.h"
#include "game/store/StoreInfo.h"
#include "screens/store/items/PackStoreItems.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

#include <functional>
#include <map>

namespace kestrova {

namespace {

/// Makes the items of one template under the pack's content, each told the pack kind given.
template <class Item>
class ItemStrategy : public IPackViewStrategy
{
public:
    explicit ItemStrategy(std::optional<PackType> packType = {}) : _packType(packType) {}

    BaseStoreItem* GenerateStoreItem(const DataProduct& product) override
    {
        auto* item = Templates::Instance()->Create<Item>(_pack->StandartContentItem());
        if (!item)
            throw Error("The store item of {0} has no template.", product.Id);
        item->SetData(product, _packType.value_or(_pack->StorePackType()));
        item->SetBg(Qt::transparent, {});
        if (_pack->PopupInfo())
            item->SetInfoPopupData(*_pack->PopupInfo());
        return item;
    }

private:
    std::optional<PackType> _packType;
};

/// Memberships show no picture of the palette and keep their own explanation.
class LegendItems : public IPackViewStrategy
{
public:
    void ApplyView(StorePack& pack) override
    {
        IPackViewStrategy::ApplyView(pack);
        pack.ShowLegendBanner();
    }

    BaseStoreItem* GenerateStoreItem(const DataProduct& product) override
    {
        auto* item = Templates::Instance()->Create<LegendStoreItem>(_pack->StandartContentItem());
        if (!item)
            throw Error("The store item of {0} has no template.", product.Id);
        item->SetData(product, PackType::Legend);
        return item;
    }
};

using Maker = std::function<std::unique_ptr<IPackViewStrategy>()>;

const std::map<PackType, Maker>& Strategies()
{
    static const std::map<PackType, Maker> table{
        {PackType::Single, [] { return std::make_unique<ItemStrategy<StandardStoreItem>>(); }},
        {PackType::Double, [] { return std::make_unique<ItemStrategy<StandardStoreItem>>(); }},
        {PackType::Triple, [] { return std::make_unique<ItemStrategy<TripleStoreItem>>(PackType::Triple); }},
        {PackType::Mono, [] { return std::make_unique<ItemStrategy<MonoStoreItem>>(PackType::Mono); }},
        {PackType::Legend, [] { return std::make_unique<LegendItems>(); }},
        {PackType::KPass, [] { return std::make_unique<ItemStrategy<KPassStoreItem>>(PackType::KPass); }},
        {PackType::FreeJoker, [] { return std::make_unique<ItemStrategy<FreeJokerStoreItem>>(PackType::FreeJoker); }},
        {PackType::LegendOffer,
         [] { return std::make_unique<ItemStrategy<LegendOfferStoreItem>>(PackType::LegendOffer); }},
    };
    return table;
}

} // namespace

void IPackViewStrategy::ApplyView(StorePack& pack)
{
    _pack = &pack;
    pack.SetTitle(Text(pack.Category().Title));
}

std::unique_ptr<IPackViewStrategy> StorePackStrategyFactory::CreateStrategy(const DataProductsCategory& category)
{
    const auto found = Strategies().find(category.PackId);
    if (found == Strategies().end())
        throw Error("Strategy for {0} is not implemented.", category.PackId);
    return found->second();
}

bool StorePack::HasEnded(const DataProduct& product)
{
    const auto now = TimerCheck::ServerTime();
    return product.StoreBundle && now && product.StoreBundle->EndDate - *now < 1;
}

void StorePack::SetData(const DataProductsCategory& data)
{
    _dataCategory = data;
    if (data.PopupInfo)
        _popupInfo = data.PopupInfo;
}

void StorePack::SetProductListData(const std::vector<DataProduct>& products, QList<QPointer<BaseStoreItem>>& items)
{
    _dataProducts.clear();
    for (const DataProduct& product : products) {
        if (HasEnded(product))
            continue;
        _dataProducts.push_back(product);
        items.append(_strategy->GenerateStoreItem(product));
    }
}

Task<> StorePack::ShowLegendBanner()
{
    bannerButton->SetActive(false);
    UserManager& user = *UserManager::Instance();
    const auto& plate = user.DataInitialPlateIntegration();
    if (!user.IsGiveLegendPlateActive() || !Text(user.AccountDetails().ViRivoPlateNo()).isEmpty() || !plate ||
        Text(plate->IsGiveLegendPlateImgUrl).isEmpty())
        co_return;
    // Without its picture the invitation says nothing, so it stays away.
    if (!co_await ShowRemotePicture(bannerImage, plate->IsGiveLegendPlateImgUrl))
        co_return;
    bannerButton->SetActive(true);
    bannerButton->Clicked.Clear();
    const auto target = static_cast<PanelTypes>(plate->IsGiveLegendPlateClickAction);
    bannerButton->Clicked.Subscribe(this, [target] { PanelService::OpenPanel(target); });
}

void StorePack::Registration()
{
    MyUI::Registration();
    btnInfo->Clicked.Subscribe(this, &StorePack::OnBtnInfoClicked);
}

void StorePack::OnBtnInfoClicked()
{
    StoreInfo::ShowInfo(_dataCategory);
}

} // namespace kestrova
