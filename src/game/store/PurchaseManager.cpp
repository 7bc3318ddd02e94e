/*
 * Holds the store's catalogue and the bundles as the server last sent them, and answers lookups
 * from that. Requests and answers are separate: RequestStoreData sends, and the registered
 * handlers store what arrives and raise the refresh events. RefreshPurchaseManager ties the two
 * together with one completion source per answer, which the handlers, an abandoned request or a
 * restart complete. The lookups hand out copies, so a result outlives the next refresh.
 */
#include "game/store/PurchaseManager.h"

#include "core/Async.h"
#include "core/Log.h"
#include "foundation/time/TimerCheck.h"
#include "net/ServerManager.h"
#include "platform/commerce/Billing.h"
#include "session/GameManager.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "user/UserManager.h"

namespace kestrova {

PurchaseManager::PurchaseManager()
{
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::PurchaseCompleted>(this, &PurchaseManager::OnPurchaseCompleted);
    server.RegisterHandler<Opcodes::GetNewStore>(this, &PurchaseManager::OnStoreAnswer);
    server.RegisterHandler<Opcodes::GetBundles>(this, &PurchaseManager::OnBundlesAnswer);
    server.RegisterHandler<Opcodes::GetBundlesWithProductId>(this, &PurchaseManager::OnProductBundleAnswer);
    // Without this, a refresh whose requests were given up would wait for answers that no longer
    // come.
    server.RequestsAbandoned.Subscribe(this, &PurchaseManager::EndRefresh);
    GameManager::InitialDataReceivedAction.Subscribe(this, &PurchaseManager::RequestStoreData);
    GameManager::GameRestartAction.Subscribe(this, &PurchaseManager::OnRestart);
}

Task<> PurchaseManager::RefreshPurchaseManager()
{
    // While either answer is outstanding, a second call returns at once without waiting for it.
    // Going on would replace a completion source that the first caller still awaits.
    if (_storeRefreshed || _bundleRefreshed || !ServerManager::Instance()->ConnectionState())
        co_return;
    // Both sources must exist before the requests go out, so that the handlers have something to
    // complete. The tasks are kept in locals because the members are emptied on completion.
    const Task<> store = _storeRefreshed.emplace().GetTask();
    const Task<> bundles = _bundleRefreshed.emplace().GetTask();
    RequestStoreData();
    // The answers may come in either order, as each completes its own source.
    co_await store;
    co_await bundles;
}

std::optional<DataProductsCategory> PurchaseManager::GetCategory(const QString& storeId) const
{
    if (!_dataStore || !_dataStore->ListProducts)
        return std::nullopt;
    const auto& categories = Items(_dataStore->ListCategories);
    for (const auto& [categoryId, products] : *_dataStore->ListProducts) {
        if (std::ranges::count(Items(products), OptionalText(storeId), &DataProduct::Id) == 0)
            continue;
        // If the category that lists the product has no entry of its own, the search goes on to
        // the remaining categories.
        if (const auto category = std::ranges::find(categories, categoryId, &DataProductsCategory::Id);
            category != categories.end())
            return *category;
    }
    return std::nullopt;
}

std::optional<ProductRefType> PurchaseManager::GetProduct(const QString& storeId) const
{
    const auto found = FindProduct([&](const DataProduct& product) { return product.Id == storeId; });
    return found ? std::optional(found->Type) : std::nullopt;
}

std::optional<DataProduct> PurchaseManager::GetProductFromStore(ProductRefType type) const
{
    return FindProduct([=](const DataProduct& product) { return product.Type == type; });
}

std::optional<DataBundle> PurchaseManager::GetProductFromBundle(ProductRefType type) const
{
    for (const DataBundle& bundle : Items(_bundles))
        if (bundle.Product && bundle.Product->Type == type)
            return bundle;
    return std::nullopt;
}

bool PurchaseManager::IsProductExist(ProductRefType type) const
{
    return GetProductFromStore(type) || GetProductFromBundle(type);
}

void PurchaseManager::GetKPassAdCount() const
{
    const auto pass = GetProductFromStore(ProductRefType::KPass);
    // Without the product or its contents the amount that the user already has is left alone.
    if (pass && !Items(pass->Contents).empty())
        UserManager::Instance()->SetKPassAmount(pass->Contents->front().Due);
}

JokerRewardTypes PurchaseManager::GetJokerRewardType(ProductRefType productRefType)
{
    switch (productRefType) {
    case ProductRefType::SecondCaptain:
        return JokerRewardTypes::SecondCaptain;
    case ProductRefType::GreatQuintet:
        return JokerRewardTypes::GreatQuintet;
    case ProductRefType::GoldenSubstitute:
        return JokerRewardTypes::GoldenSubstitute;
    // The triple is represented by its golden substitute, so it gives the same kind as
    // GoldenSubstitutePlus.
    case ProductRefType::JokerTriple:
    case ProductRefType::GoldenSubstitutePlus:
        return JokerRewardTypes::GoldenSubstitutePlus;
    case ProductRefType::ProtectionCard:
        return JokerRewardTypes::ProtectionCard;
    default:
        // Products that are no joker end here, so a caller must know that it has one.
        throw Error("Unhandled ProductRefType: {0}", productRefType);
    }
}

bool PurchaseManager::StoreButtonsHasInfo()
{
    return FirebaseRemoteConfigService::IsSwitchOn(RemoteConfigKeys::StoreButtons);
}

QString PurchaseManager::PriceText(const OptionalText& storeId)
{
    return Billing::Instance()->PriceText(Text(storeId));
}

bool PurchaseManager::IsOnSale(const OptionalText& storeId)
{
    if (Billing::Instance()->IsOnSale(Text(storeId)))
        return true;
    // A miss is logged as an error, so ask about products that the catalogue is expected to have.
    Log::Error("{0} is not found in the store catalog", storeId);
    return false;
}

void PurchaseManager::OnRestart()
{
    _dataStore.reset();
    _bundles.reset();
    _selectedProduct.reset();
    // Whoever awaits a refresh is released here too, and then finds the data gone.
    EndRefresh();
}

void PurchaseManager::RequestStoreData()
{
    ServerManager::Instance()->Send<Opcodes::GetNewStore>({.force = true});
    ServerManager::Instance()->Send<Opcodes::GetBundles>({.force = true});
    // Without the billing service the prices stay unknown until the next request for the store's data tries again.
    if (!Billing::Instance()->IsReady())
        SucceedsElseWarns(Billing::Instance()->Connect(), "The store could not reach the billing service");
}

namespace {

// Completes a wait if there is one. The member is emptied before the result is set, so code
// resumed by it finds no refresh pending and can start another.
void Finish(std::optional<CompletionSource<>>& pending)
{
    if (const auto source = std::exchange(pending, std::nullopt))
        source->SetResult();
}

} // namespace

// A waiter cannot tell this from real answers, so after a refresh it has to look at the data
// itself.
void PurchaseManager::EndRefresh()
{
    Finish(_storeRefreshed);
    Finish(_bundleRefreshed);
}

void PurchaseManager::OnStoreAnswer(std::optional<kestrova::DataStore> store, ErrorByte error)
{
    // A failed answer keeps the previous catalogue. The waiter is released either way, but the
    // event is raised on success alone.
    if (!error)
        _dataStore = std::move(store);
    Finish(_storeRefreshed);
    if (!error)
        OnStoreDataRefresh.Raise();
}

void PurchaseManager::OnBundlesAnswer(const OptionalList<DataBundle>& bundles, ErrorByte error)
{
    // Even a failed first answer leaves an empty list, which sets "answered, nothing to show"
    // apart from "not answered yet". After a later failure the earlier bundles stay.
    if (!_bundles)
        _bundles.emplace();
    if (!error) {
        const auto now = TimerCheck::ServerTime();
        _bundles = Items(bundles);
        // A bundle that ends at this very moment is already dropped. While the server's time is
        // unknown, none can be shown to be running, so all are dropped.
        std::erase_if(*_bundles, [&](const DataBundle& bundle) { return !now || bundle.EndDate <= *now; });
    }
    Finish(_bundleRefreshed);
    if (!error)
        OnBundleDataListRefresh.Raise();
}

std::optional<DataProduct> PurchaseManager::FindProduct(const std::function<bool(const DataProduct&)>& matches) const
{
    if (!_dataStore || !_dataStore->ListProducts)
        return std::nullopt;
    // If several products match, the first one in the order of the categories is returned.
    for (const auto& [categoryId, products] : *_dataStore->ListProducts)
        for (const DataProduct& product : Items(products))
            if (matches(product))
                return product;
    return std::nullopt;
}

} // namespace kestrova
