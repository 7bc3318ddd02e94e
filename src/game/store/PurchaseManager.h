#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"
#include "protocol/records/StoreRecords.h"

#include <QPointer>

namespace kestrova {

class DialogOkay;
class DialogYesNo;

/// Holds the store's catalogue and the running bundles, takes a product from its buy button to the platform's
/// billing, and applies what the server then grants. A lookup gives nothing while there is no catalogue.
class PurchaseManager : public Service<PurchaseManager>
{
public:
    PurchaseManager();

    /// Both are absent before their first answer and after a restart. The store screen prunes the catalogue.
    std::optional<kestrova::DataStore>& DataStore() { return _dataStore; }
    const OptionalList<DataBundle>& DataBundleList() const { return _bundles; }
    /// Asks for both anew. It never fails, and completes at once while another refresh is under way.
    Task<> RefreshPurchaseManager();

    std::optional<DataProductsCategory> GetCategory(const QString& storeId) const;
    std::optional<ProductRefType> GetProduct(const QString& storeId) const;
    std::optional<DataProduct> GetProductFromStore(ProductRefType type) const;
    std::optional<DataBundle> GetProductFromBundle(ProductRefType type) const;
    bool IsProductExist(ProductRefType type) const;
    /// Sets the user's KPassAmount to the number of adverts that the pass stands for.
    void GetKPassAdCount() const;
    /// Fails for a kind that grants no joker.
    static JokerRewardTypes GetJokerRewardType(ProductRefType productRefType);
    /// The switch for buy buttons and joker offers.
    static bool StoreButtonsHasInfo();

    /// The platform's price, or an empty text.
    static QString PriceText(const OptionalText& storeId);
    /// Logs an id that is not.
    static bool IsOnSale(const OptionalText& storeId);

    /// What a store item's buy button does: a product in a running bundle is first offered as that bundle.
    void StartBuying(const DataProduct& product);
    void SelectProduct(const DataProduct& product) { _selectedProduct = product; }
    void BuySelectedProduct();
    /// Hands the product to the platform's billing, one at a time. A failure shows a dialog and raises
    /// OnPurchaseFailed.
    void Purchase(const QString& storeId, std::optional<Guid> bundleId = {}, QString place = "store");

    /// The popup for the last purchase (none for a legend membership), and its jokers. Without a purchase the jokers
    /// stay as they are.
    void CreateSuccessPopup(const QString& storeId);
    /// The one-button success dialog of a legend membership while the legend gift shows it.
    QPointer<DialogOkay> dialogSuccess;

    Event<> OnStoreDataRefresh;
    Event<> OnBundleDataListRefresh;
    /// The rewards are applied; the catalogue is not refreshed yet.
    Event<DataBuyStoreProduct> OnPurchaseCompletedAction;
    /// The dialog that answered a purchase has closed, be it a success or the server's refusal.
    Event<> OnPurchaseDialogCompleted;
    /// The billing or the server has turned a purchase down.
    Event<> OnPurchaseFailed;

private:
    using ErrorByte = std::optional<std::uint8_t>;

    /// What was handed to the billing last.
    struct Order
    {
        QString storeId;
        bool isSpecialOffer;
        /// Gives the transaction id, which is empty if the payment failed.
        Task<QString> payment;
    };

    // The catalogue (PurchaseManager.cpp)
    void OnRestart();
    void RequestStoreData();
    void EndRefresh();
    void OnStoreAnswer(std::optional<kestrova::DataStore> store, ErrorByte error);
    void OnBundlesAnswer(const OptionalList<DataBundle>& bundles, ErrorByte error);
    std::optional<DataProduct> FindProduct(const std::function<bool(const DataProduct&)>& matches) const;

    // The way to the billing (PurchaseManagerBuying.cpp)
    Task<> OnProductBundleAnswer(std::optional<DataBundle> bundle);
    Task<> ShowWarning();
    Task<QString> Pay(QString storeId, std::optional<Guid> bundleId, QString place);

    // What a purchase grants (PurchaseManagerRewards.cpp)
    Task<> OnPurchaseCompleted(std::optional<DataBuyStoreProduct> answer, ErrorByte error);
    void ShowErrorDialog(int code);
    void CustomPopupCallback(const DataCustomPopupPartnerShip& popup);
    void AnnounceWhenClosed(DialogYesNo& dialog);
    Task<> AnnounceInNextFrame();

    std::optional<kestrova::DataStore> _dataStore;
    OptionalList<DataBundle> _bundles;
    std::optional<CompletionSource<>> _storeRefreshed;
    std::optional<CompletionSource<>> _bundleRefreshed;
    std::optional<DataProduct> _selectedProduct;
    std::optional<Order> _order;
    std::optional<DataBuyStoreProduct> _buyStoreProduct;
};

} // namespace kestrova
