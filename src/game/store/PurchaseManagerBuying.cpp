/*
 * Takes a product from its buy button to the platform's billing. StartBuying keeps the product in
 * _selectedProduct and asks the server for bundles that hold it; OnProductBundleAnswer then buys
 * at once or opens the special offer. When that offer closes unbought, ShowWarning asks whether to
 * buy the single product after all. Both ways lead through BuySelectedProduct to Purchase and Pay.
 */
#include "core/Log.h"
#include "foundation/language/Language.h"
#include "foundation/time/TimerCheck.h"
#include "game/store/PurchaseManager.h"
#include "game/store/StoreViews.h"
#include "net/ServerManager.h"
#include "platform/commerce/Billing.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

// Without a server time the end date is not checked. An end date equal to the server time already
// counts as over.
bool CanBeOffered(const DataBundle& bundle)
{
    const auto now = TimerCheck::ServerTime();
    return (!now || bundle.EndDate > *now) && bundle.Product && PurchaseManager::IsOnSale(bundle.Product->Id) &&
           (!bundle.MainProductName || PurchaseManager::IsOnSale(bundle.MainProductName));
}

} // namespace

void PurchaseManager::StartBuying(const DataProduct& product)
{
    SelectProduct(product);
    ServerManager::Instance()->Send<Opcodes::GetBundlesWithProductId>(product.ProductKey);
}

void PurchaseManager::BuySelectedProduct()
{
    // Taking the product out means that one choice leads to at most one purchase.
    const auto product = std::exchange(_selectedProduct, std::nullopt);
    if (!product) {
        Log::Error("Selected product is null");
        return;
    }
    Purchase(Text(product->Id), product->StoreBundle ? std::optional(product->StoreBundle->BundleId) : std::nullopt);
}

void PurchaseManager::Purchase(const QString& storeId, std::optional<Guid> bundleId, QString place)
{
    // A second tap must not pay twice.
    if (_order && !_order->payment.IsDone())
        return;
    // The order stays after the payment ends: OnPurchaseCompleted compares its store id with the
    // grant and reads the transaction id from it.
    _order = Order{storeId, bundleId.has_value(), Pay(storeId, bundleId, std::move(place))};
}

Task<> PurchaseManager::OnProductBundleAnswer(std::optional<DataBundle> bundle)
{
    if (!bundle || !CanBeOffered(*bundle)) {
        BuySelectedProduct();
        co_return;
    }
    const PanelTask opening =
        PanelService::OpenPanel(PanelTypes::SpecialOffer, PanelSpecialOfferProvider::Data{std::vector{*bundle}});
    // Not awaited; the panel has its own copy of the bundle.
    RefreshPurchaseManager();
    const QPointer<MyUI> panel = co_await opening;
    if (auto* offer = dynamic_cast<ISpecialOfferView*>(panel.data()))
        offer->OfferClosed.SubscribeOnce(this, &PurchaseManager::ShowWarning);
}

Task<> PurchaseManager::ShowWarning()
{
    // A purchase completed meanwhile has cleared the selection, so there is nothing left to ask.
    if (!_selectedProduct)
        co_return;
    if (co_await Dialogs::Ask(DialogYesNoType::StoreSpecialOfferWarning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                              Language::GetValue("DIALOG_SPECIAL_OFFER_WARNING_DESC")))
        BuySelectedProduct();
}

Task<QString> PurchaseManager::Pay(QString storeId, std::optional<Guid> bundleId, QString place)
{
    try {
        co_return co_await Billing::Instance()->Purchase(
            {UserIdentity::Instance()->UserId(), storeId, bundleId, std::move(place)});
    } catch (const Error& error) {
        // storeId was copied into the request, not moved like place, so it is still readable here.
        Log::Error("[PurchaseManager] {0} was not bought: {1}", storeId, error);
    }
    Dialogs::ShowError(Language::GetValue("PURCHASE_UNAVAILABLE"));
    OnPurchaseFailed.Raise();
    co_return QString();
}

} // namespace kestrova
