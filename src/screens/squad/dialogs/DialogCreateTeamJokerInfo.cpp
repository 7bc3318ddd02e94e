/*
 * Describes a joker from a fixed table, then asks the store whether it can be sold. Show returns
 * the dialog while Init may still be waiting for the store; the button appears only when a product
 * is found. Init also decides what the button does: with a stored product id it buys, without one
 * it leads to the joker store. Unsaved edits put the screen's question before the purchase.
 */
#include "screens/squad/dialogs/DialogCreateTeamJokerInfo.h"

#include "foundation/language/Language.h"
#include "game/squad/SquadService.h"
#include "game/store/PurchaseManager.h"
#include "screens/squad/PanelCreateTeam.h"
#include "ui/panels/navigation/Providers.h"
#include "ui/widgets/products/ProductLook.h"

namespace kestrova {
namespace {

struct JokerInfo
{
    JokerRewardTypes type;
    ProductRefType refType;
    /// A suggestion has words of its own; the others take the joker's name and description.
    const char* headerKey = nullptr;
    const char* descriptionKey = nullptr;
};

// A suggestion shares its product with the plain joker, so both entries lead to the same purchase.
// A type without an entry makes Init close the dialog.
constexpr JokerInfo JokerInfos[] = {
    {JokerRewardTypes::SecondCaptain, ProductRefType::SecondCaptain},
    {JokerRewardTypes::GoldenSubstitute, ProductRefType::GoldenSubstitute},
    {JokerRewardTypes::GoldenSubstitutePlus, ProductRefType::GoldenSubstitutePlus},
    {JokerRewardTypes::ProtectionCard, ProductRefType::ProtectionCard},
    {JokerRewardTypes::SecondCaptainSuggestion, ProductRefType::SecondCaptain,
     "TXT_CREATE_TEAM_SUGGEST_SECOND_CAPTAIN_TITLE", "TXT_CREATE_TEAM_SUGGEST_SECOND_CAPTAIN_TEXT"},
    {JokerRewardTypes::GoldenSubstituteSuggestion, ProductRefType::GoldenSubstitute,
     "TXT_CREATE_TEAM_SUGGEST_GOLDEN_TITLE", "TXT_CREATE_TEAM_SUGGEST_GOLDEN_TEXT"},
    {JokerRewardTypes::ProtectionCardSuggestion, ProductRefType::ProtectionCard,
     "TXT_CREATE_TEAM_SUGGEST_PROTECTION_TITLE", "TXT_CREATE_TEAM_SUGGEST_PROTECTION_TEXT"},
};

// Buying needs the squad screen on the current week with a squad that lacks this joker.
// GoldenSubstitutePlus also rules out GoldenSubstitute, but not the other way round: a squad with
// the plain one may still buy the plus.
bool IsJokerAvailableToBuy(JokerRewardTypes type)
{
    const PanelCreateTeam* screen = PanelCreateTeam::Instance();
    const SquadData* squad = screen && screen->IsOnCurrentWeek() ? screen->ShownSquad() : nullptr;
    if (!squad || squad->HasWeeklyJoker(type))
        return false;
    return type != JokerRewardTypes::GoldenSubstitute || !squad->HasWeeklyJoker(JokerRewardTypes::GoldenSubstitutePlus);
}

Event<QString> JokerOrdered;

void OpenBuyProduct(const QString& storeId)
{
    // Raised before the purchase starts, so a buyer still waiting in BuyAfterEdits learns of the
    // order in time.
    JokerOrdered.Raise(storeId);
    PurchaseManager::Instance()->Purchase(storeId, std::nullopt, "squad");
    SquadService::Instance()->DiscardEdits();
}

void BuyAfterEdits(PanelCreateTeam& screen, const QString& storeId)
{
    // The suggestion that follows the save may sell this very joker, which must not be paid for twice.
    const auto isOrdered = std::make_shared<bool>(false);
    // Subscribed before the question is asked, so an order made while it is open counts. If the
    // same store id is ordered meanwhile, the flag turns true and `buy` does nothing; another id
    // leaves it as it was. Both callbacks outlive this function and therefore share the flag.
    JokerOrdered.Subscribe(&screen, [isOrdered, storeId](const QString& ordered) { *isOrdered |= ordered == storeId; });
    const auto buy = [isOrdered, storeId] {
        if (!*isOrdered)
            OpenBuyProduct(storeId);
    };
    screen.AskAboutEdits({&screen, buy, true});
}

} // namespace

DialogCreateTeamJokerInfo& DialogCreateTeamJokerInfo::Show(JokerRewardTypes type)
{
    auto& dialog =
        Providers::Create<DialogCreateTeamJokerInfo>({.variant = EnumNumber(DialogOkayType::CreateTeamJokerInfo)});
    dialog.SetAutoClose(true);
    dialog.Init(type);
    return dialog;
}

void DialogCreateTeamJokerInfo::Registration()
{
    DialogOkay::Registration();
    BtnOkClicked.Subscribe(this, &DialogCreateTeamJokerInfo::DirectToStore);
}

Task<> DialogCreateTeamJokerInfo::Init(JokerRewardTypes type)
{
    const JokerInfo* info = std::ranges::find(JokerInfos, type, &JokerInfo::type);
    if (info == std::end(JokerInfos)) {
        DeActivate();
        co_return;
    }
    // Texts and art are set before the wait below, so the dialog can be read while the store is
    // loading.
    const ProductLook look = ProductLook::Of(type);
    SetTitle(info->headerKey ? Language::GetValue(info->headerKey) : look.Name());
    SetDescription(info->descriptionKey ? Language::GetValue(info->descriptionKey) : look.Description());
    SetArt(look.art);
    SetShining(type == JokerRewardTypes::GoldenSubstitutePlus);

    co_await PurchaseManager::Instance()->RefreshPurchaseManager();
    const std::optional<DataProduct> product = PurchaseManager::Instance()->GetProductFromStore(info->refType);
    // Without a product the button stays away and the dialog only explains the joker.
    if (!product)
        co_return;
    if (IsJokerAvailableToBuy(type)) {
        // This id is what marks the button as a buying one for DirectToStore. A product without a
        // price text gets the general buy label.
        _productToBuy = Text(product->Id);
        const QString price = PurchaseManager::PriceText(product->Id);
        SetBtnText(price.isEmpty() ? Language::GetValue("TXT_CREATE_TEAM_BUY") : price);
    } else {
        SetBtnText(Language::GetValue("TXT_CREATE_TEAM_POPUP_BUTTON"));
    }
    SetHasProduct(true);
}

// The cases run from the least context to the most: without the squad screen the store opens
// directly, and without an id it opens through the screen. Only a buyable joker gets as far as the
// check for unsaved edits.
void DialogCreateTeamJokerInfo::DirectToStore()
{
    DeActivate();
    PanelCreateTeam* screen = PanelCreateTeam::Instance();
    if (!screen)
        PanelService::OpenPanel(PanelTypes::Joker);
    else if (!_productToBuy)
        screen->OpenCheckPanel(PanelTypes::Joker);
    else if (screen->HasUnsavedEdits())
        BuyAfterEdits(*screen, *_productToBuy);
    else
        OpenBuyProduct(*_productToBuy);
}

} // namespace kestrova
