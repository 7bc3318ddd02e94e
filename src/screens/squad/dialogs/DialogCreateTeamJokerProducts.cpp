/*
 * Offers the store's single and triple jokers in one dialog, which closes once a purchase
 * completes. Init builds the items from the store data at hand and only then asks for a refresh,
 * so the refresh does not delay them. Either category may be missing; the info button needs both.
 */
#include "screens/squad/dialogs/DialogCreateTeamJokerProducts.h"

#include "game/store/PurchaseManager.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/squad/SquadOffers.h"
#include "screens/store/dialogs/DialogStandardInfo.h"
#include "screens/store/items/StandardJokerItem.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {
namespace {

constexpr std::size_t SingleJokerPlaces = 4;

// A store that is not loaded or an empty category id gives an empty list, so CreateItems then adds
// nothing.
std::vector<DataProduct> GetProducts(const Guid& categoryId)
{
    const auto& store = PurchaseManager::Instance()->DataStore();
    return store && !categoryId.IsEmpty() ? Items(Items(store->ListProducts).Value(categoryId))
                                          : std::vector<DataProduct>();
}

} // namespace

DialogCreateTeamJokerProducts& DialogCreateTeamJokerProducts::Show()
{
    auto& dialog = Providers::Create<DialogCreateTeamJokerProducts>(
        {.variant = EnumNumber(DialogOkayType::CreateTeamJokerProducts)});
    dialog.SetAutoClose(true);
    dialog.Init();
    return dialog;
}

void DialogCreateTeamJokerProducts::Registration()
{
    DialogOkay::Registration();
    // The button is active only when Init has merged the info lines, which is why they can be
    // required here.
    infoButton->Clicked.Subscribe(this,
                                  [this] { DialogStandardInfo::Show(Require(_dataStoreInfoPopup, "The info lines")); });
    PurchaseManager::Instance()->OnPurchaseCompletedAction.Subscribe(this, &DialogCreateTeamJokerProducts::DeActivate);
}

void DialogCreateTeamJokerProducts::Init()
{
    const std::optional<DataProductsCategory> single = SquadOffers::GetCategory(PackType::Single);
    const std::optional<DataProductsCategory> triple = SquadOffers::GetCategory(PackType::Triple);
    if (single)
        CreateItems(*single, SingleJokerPlaces);
    if (triple)
        CreateItems(*triple, 1);
    if (single && triple)
        _dataStoreInfoPopup = MergeInfoLines(*single, *triple);
    infoButton->SetActive(_dataStoreInfoPopup.has_value());
    // Taken once on opening; without a squad screen there are no edits to speak of.
    SetHasEdits(PanelCreateTeam::Instance() && PanelCreateTeam::Instance()->HasUnsavedEdits());
    PurchaseManager::Instance()->RefreshPurchaseManager();
}

void DialogCreateTeamJokerProducts::CreateItems(const DataProductsCategory& category, std::size_t places)
{
    const auto look = category.PackId == PackType::Triple ? JokerItemType::Triple : JokerItemType::Single;
    const std::vector<DataProduct> products = GetProducts(category.Id);
    // Up to `places` products are shown in the store's order: 6 singles fill 4 places, 2 fill 2.
    // The dialog stops counting as empty with the first item, so a category without products
    // leaves that state alone.
    for (std::size_t i = 0; i < std::min(places, products.size()); ++i) {
        Require(Factory::GetObject<StandardJokerItem>(contentParent, static_cast<int>(look)), "The store item")
            .SetData(products[i], category.PackId);
        SetEmpty(false);
    }
}

// The single category's popup is the base, and its lines win. If it has lines for contents A and B
// and the triple one for B and C, the result is A, B, C with the single's B. The search covers
// lines just added, so a content repeated within the triple's lines is added once. A category
// without popup info counts as one without lines.
DataStoreInfoPopup DialogCreateTeamJokerProducts::MergeInfoLines(const DataProductsCategory& single,
                                                                 const DataProductsCategory& triple)
{
    DataStoreInfoPopup merged = single.PopupInfo.value_or(DataStoreInfoPopup());
    std::vector<DataLine> lines = Items(merged.Lines);
    for (const DataLine& line : Items(triple.PopupInfo.value_or(DataStoreInfoPopup()).Lines))
        if (std::ranges::find(lines, line.ProductContentType, &DataLine::ProductContentType) == lines.end())
            lines.push_back(line);
    merged.Lines = std::move(lines);
    return merged;
}

} // namespace kestrova
