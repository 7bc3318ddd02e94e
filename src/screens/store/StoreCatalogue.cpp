/*
 * Turns the server's catalogue into the packs that the store shows. OnSale prunes and sorts the
 * catalogue it is given, and BuildInputs flattens the result together with the player's state into
 * bytes, so that two builds can be compared for equality. FirstProductOf stands apart: it searches
 * the catalogue held by PurchaseManager and looks at neither visibility nor sale state.
 */
#include "screens/store/StoreCatalogue.h"

#include "game/store/PurchaseManager.h"
#include "platform/commerce/Billing.h"
#include "protocol/Codec.h"
#include "screens/store/packs/StorePack.h"
#include "user/state/LegendStatus.h"
#include "user/state/ServerSwitches.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserJokers.h"
#include "user/state/UserProfile.h"

#include <algorithm>

namespace kestrova::StoreCatalogue {

namespace {

const DataProductsCategory* VisibleCategory(const DataStore& store, const Guid& id)
{
    for (const DataProductsCategory& category : Items(store.ListCategories)) {
        if (category.Id == id && category.IsVisible)
            return &category;
    }
    return nullptr;
}

} // namespace

Packs OnSale(DataStore& store)
{
    // Checked before anything is erased, so the error leaves the catalogue as it was.
    if (!Billing::Instance()->IsReady())
        throw Error("The products on sale are not known yet.");
    Packs packs;
    if (!store.ListProducts)
        return packs;
    std::vector<Guid> ids;
    for (const auto& entry : *store.ListProducts)
        ids.push_back(entry.first);
    for (const Guid& id : ids) {
        const DataProductsCategory* category = VisibleCategory(store, id);
        // Reached in place, so the erase below changes the caller's catalogue. A hidden category
        // is skipped first and keeps its products.
        auto* products = store.ListProducts->Find(id);
        if (!category || !products->has_value())
            continue;
        // A product that names an original needs both store ids on sale; one missing id removes
        // it.
        std::erase_if(**products, [](const DataProduct& product) {
            return !Billing::Instance()->IsOnSale(Text(product.Id)) ||
                   (product.OriginalProductName && !Billing::Instance()->IsOnSale(*product.OriginalProductName));
        });
        if ((*products)->empty())
            continue;
        // Only this copy is sorted. Equal orders keep the catalogue's sequence: A2, B1, C2 becomes
        // B1, A2, C2.
        std::vector<DataProduct> sorted = **products;
        std::ranges::stable_sort(sorted, {}, &DataProduct::Order);
        packs.emplace_back(*category, std::move(sorted));
    }
    std::ranges::stable_sort(packs, {}, [](const auto& pack) { return pack.first.Order; });
    return packs;
}

QByteArray BuildInputs(const Packs& packs)
{
    QByteArray inputs;
    const auto flag = [&inputs](bool value) { inputs += value ? '1' : '0'; };
    // An unknown country gives the same byte as one that is not allowed.
    flag(UserIdentity::Instance()->IsCountryAllowed().value_or(false));
    for (const DataBannerSource& banner : ServerSwitches::Instance()->DataBannerSource())
        flag(banner.BannerType == BannerTypes::Store);
    flag(LegendStatus::Instance()->IsGiveLegendPlateActive());
    inputs += Encode(Text(UserProfile::Instance()->AccountDetails().ViRivoPlateNo()));
    inputs += Encode(LegendStatus::Instance()->DataInitialPlateIntegration());
    inputs += Encode(UserJokers::Instance()->DataJokerUsages());
    inputs += Encode(UserJokers::Instance()->TicketCount());
    flag(TutorialFlags::Instance()->IsPanelStoreTutorial());
    flag(PurchaseManager::StoreButtonsHasInfo());
    for (const auto& [category, products] : packs) {
        inputs += Encode(category);
        for (const DataProduct& product : products) {
            inputs += Encode(product);
            // Written beside the record, so an offer that ends without a change to its record
            // still changes the bytes.
            flag(StorePack::HasEnded(product));
        }
    }
    return inputs;
}

std::optional<QString> FirstProductOf(ProductRefType type)
{
    const std::optional<DataStore>& store = PurchaseManager::Instance()->DataStore();
    if (!store || !store->ListProducts)
        return std::nullopt;
    for (const auto& [category, products] : *store->ListProducts) {
        for (const DataProduct& product : Items(products)) {
            if (product.Type == type)
                return Text(product.Id);
        }
    }
    return std::nullopt;
}

} // namespace kestrova::StoreCatalogue
