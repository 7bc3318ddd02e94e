#pragma once

#include "core/Decimal.h"
#include "protocol/Enumerations.h"
#include "protocol/Record.h"
#include "protocol/records/AnnouncementRecords.h"
#include "protocol/records/JokerRecords.h"

namespace kestrova {

// One line of an information popup.
struct DataLine
{
    OptionalText LineTitle{};
    OptionalText LineDescripion{};
    OptionalText IconUrl{};
    OptionalText TitleColor{};
    std::optional<int> ProductContentType{}; // nil for a general line

    WIRE_RECORD(DataLine, LineTitle, LineDescripion, IconUrl, TitleColor, ProductContentType)
};

// A category's information popup, or the success popup of a purchase.
struct DataStoreInfoPopup
{
    OptionalList<DataLine> Lines{};
    OptionalText InfoText{};

    WIRE_RECORD(DataStoreInfoPopup, Lines, InfoText)
};

// A product's discount tag.
struct DataDiscount
{
    std::optional<float> DiscountRate{}; // a fraction
    OptionalText TagContent{};

    WIRE_RECORD(DataDiscount, DiscountRate, TagContent)
};

// One item that a product grants.
struct DataProductContent
{
    OptionalText Title{};
    OptionalText IconUrl{};
    int Order{};
    int ProductContentType{}; // numbered like ProductRefType
    int Due{};                // the amount
    OptionalText ExtraInfo{};

    WIRE_RECORD(DataProductContent, Title, IconUrl, Order, ProductContentType, Due, ExtraInfo)
};

// The bundle that a product belongs to.
struct DataStoreBundle
{
    Guid BundleId{};
    std::int64_t EndDate{}; // Unix seconds
    std::optional<Decimal> Price{};

    WIRE_RECORD(DataStoreBundle, BundleId, EndDate, Price)
};

// A colour by its channels, each from 0 to 1.
struct Rgba
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const Rgba&) const = default;
};

// One product on sale.
struct DataProduct
{
    OptionalText Id{}; // its identifier in the platform's store
    bool IsPurchaseActive{};
    ProductRefType Type{};
    std::optional<DataDiscount> Discount{};
    OptionalList<DataProductContent> Contents{std::in_place};
    OptionalText Info{};
    int Order{};
    int CategoryType{};
    OptionalText OriginalProductName{}; // the product whose price is shown as the old price
    std::optional<int> WeekCount{};
    std::optional<Guid> ProductKey{};
    std::optional<DataStoreBundle> StoreBundle{};
    std::optional<Decimal> Price{};
    OptionalText ImageUrl{};
    std::optional<Decimal> OldPrice{};
    std::optional<std::int64_t> ValidUntil{}; // Unix seconds
    OptionalText ButtonText{};
    // Not on the wire: the pack that lays the product out chooses its card's picture and colour.
    QString Background{}; // the name of one of our pictures
    Rgba BackgroundColor{};

    WIRE_RECORD(DataProduct, Id, IsPurchaseActive, Type, Discount, Contents, Info, Order, CategoryType,
                OriginalProductName, WeekCount, ProductKey, StoreBundle, Price, ImageUrl, OldPrice, ValidUntil,
                ButtonText)
};

// One category of the store, shown as one pack.
struct DataProductsCategory
{
    PackType PackId{};
    OptionalText Title{};
    std::optional<DataStoreInfoPopup> PopupInfo{};
    int Order{};
    Guid Id = Guid::NewGuid();
    bool IsVisible{};
    bool IsSlide{};

    WIRE_RECORD(DataProductsCategory, PackId, Title, PopupInfo, Order, Id, IsVisible, IsSlide)
};

// The whole catalogue.
struct DataStore
{
    OptionalMap<Guid, OptionalList<DataProduct>> ListProducts{}; // by category id
    OptionalList<DataProductsCategory> ListCategories{};

    WIRE_RECORD(DataStore, ListProducts, ListCategories)
};

// A time-limited bundle, shown as a special offer.
struct DataBundle
{
    OptionalText Title{};
    OptionalText Description{};
    OptionalText BadgeTitle{};
    std::int64_t EndDate{}; // Unix seconds
    double DiscountRate{};  // a fraction
    bool IsShownInStore{};
    std::optional<DataProduct> Product{};
    std::optional<int> StoreOrder{};
    std::optional<Guid> Id{};
    OptionalText MainProductName{}; // the product whose price is shown as the undiscounted price
    kestrova::BundleType BundleType{};
    bool CanSee{};
    OptionalList<OptionalText> PopupBackgroundImage{};
    OptionalText TitleImage{};
    OptionalText StoreBackgroundImage{};
    OptionalText ButtonText{};

    WIRE_RECORD(DataBundle, Title, Description, BadgeTitle, EndDate, DiscountRate, IsShownInStore, Product, StoreOrder,
                Id, MainProductName, BundleType, CanSee, PopupBackgroundImage, TitleImage, StoreBackgroundImage,
                ButtonText)
};

// What the server granted for a completed purchase.
struct DataBuyStoreProduct
{
    OptionalMap<Guid, VipStates> OwnedVipStates{std::in_place};
    std::optional<DataOwnedJokers> OwnedJokers{std::in_place};
    OptionalText ProductId{};
    std::optional<DataCustomPopupPartnerShip> DataCustomPopup{std::in_place};
    std::optional<DataStoreInfoPopup> DataStoreSuccessPopup{};

    WIRE_RECORD(DataBuyStoreProduct, OwnedVipStates, OwnedJokers, ProductId, DataCustomPopup, DataStoreSuccessPopup)
};

// A popup that points to a product; no message carries it.
struct DataProductPopup
{
    OptionalText Title{};
    OptionalText Desc{};
    OptionalText TargetProductId{};

    WIRE_RECORD(DataProductPopup, Title, Desc, TargetProductId)
};

} // namespace kestrova
