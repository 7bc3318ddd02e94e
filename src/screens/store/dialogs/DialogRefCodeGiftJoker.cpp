/*
 * Lets the player pick one offered product, confirms it with the server and adds the granted
 * jokers through JokerService. Registration hides the options, SetData then reveals those whose
 * store id maps to a known kind, Choose records the pick and unlocks the confirm button, and
 * Confirm sends it. Options ties buttons to product kinds and Grants ties kinds to jokers, so a
 * new kind with a button needs an entry in both.
 */
#include "screens/store/dialogs/DialogRefCodeGiftJoker.h"

#include "foundation/language/Language.h"
#include "game/squad/JokerService.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerFetchHelper.h"
#include "screens/store/PanelStore.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

namespace {

using enum ProductRefType;
using Granted = JokerRewardTypes;

/// What a confirmed gift adds to the owned jokers, and the dialog that then offers the squad screen.
struct Grant
{
    ProductRefType type;
    std::vector<Granted> jokers;
    DialogYesNoType followUp;
};

// Looked up by `type`. It covers the six kinds of Options and JokerTriple; a kind without an entry
// would be confirmed with the server and yet add no joker here.
const Grant Grants[] = {
    {SecondCaptain, {Granted::SecondCaptain}, DialogYesNoType::StoreShowSecondCaptain},
    {GreatQuintet, {Granted::GreatQuintet}, DialogYesNoType::StoreShowGreatQuintet},
    {GoldenSubstitute, {Granted::GoldenSubstitute}, DialogYesNoType::StoreShowGoldenSubstitute},
    {GoldenSubstituteSecondCaptain,
     {Granted::GoldenSubstitute, Granted::SecondCaptain},
     DialogYesNoType::StoreShowGoldenSubstituteSecondCaptain},
    {JokerTriple,
     {Granted::GoldenSubstitutePlus, Granted::SecondCaptain, Granted::ProtectionCard},
     DialogYesNoType::StoreShowJokerTriple},
    {ProtectionCardSecondCaptain,
     {Granted::SecondCaptain, Granted::ProtectionCard},
     DialogYesNoType::StoreShowGreatQuintetSecondCaptain},
    // The pair is a golden substitute with a protection card, which is what it grants.
    {ProtectionCardGoldenSubstitute,
     {Granted::GoldenSubstitute, Granted::ProtectionCard},
     DialogYesNoType::StoreShowGreatQuintetGoldenSubstitute},
};

} // namespace

// The `type` decides the gift, not the button's name: btnSecondCaptainFiveQuintet stands for
// ProtectionCardSecondCaptain. JokerTriple is absent because it has no button of its own.
std::vector<DialogRefCodeGiftJoker::Option> DialogRefCodeGiftJoker::Options() const
{
    return {{btnSecondCaptain, objJokerSingle, SecondCaptain},
            {btnFiveQuintet, objJokerSingle, GreatQuintet},
            {btnGoldenSubstition, objJokerSingle, GoldenSubstitute},
            {btnGoldenSubstitionSecondCaptain, objJokerDouble, GoldenSubstituteSecondCaptain},
            {btnSecondCaptainFiveQuintet, objJokerDouble, ProtectionCardSecondCaptain},
            {btnFiveQuintetnGoldenSubstition, objJokerDouble, ProtectionCardGoldenSubstitute}};
}

void DialogRefCodeGiftJoker::Registration()
{
    Dialog::Registration();
    // Stays locked until Choose runs, as `_jokerSelected` holds no real pick before that.
    btnSelected->SetInteractable(false);
    btnSelected->Clicked.Subscribe(this, &DialogRefCodeGiftJoker::Confirm);
    btnClose->Clicked.Subscribe(this, &DialogRefCodeGiftJoker::DeActivate);
    for (const Option& option : Options()) {
        option.button->SetActive(false);
        // The kind is captured by value because `option` belongs to a temporary list.
        option.button->Clicked.Subscribe(this, [this, type = option.type] { Choose(type); });
    }
    objJokerSingle->setVisible(false);
    objJokerDouble->setVisible(false);
    objJokerTriple->setVisible(false);
}

void DialogRefCodeGiftJoker::SetData(const std::optional<DataGiftJoker>& data)
{
    _data = data;
    bool offersAny = false;
    const OptionalList<OptionalText> products = data ? data->Products : std::nullopt;
    for (const OptionalText& id : Items(products)) {
        // An id that maps to no kind is passed over and does not count as an offer.
        const auto type = PurchaseManager::Instance()->GetProduct(Text(id));
        if (!type)
            continue;
        if (*type == JokerTriple) {
            objJokerTriple->setVisible(true);
            // With no button to press, the triple is picked at once, which also unlocks the
            // confirm button.
            Choose(JokerTriple);
            btnSelected->SetTextKey("TXT_PANEL_PARTNERCARD_BTN_ADD");
            offersAny = true;
            continue;
        }
        for (const Option& option : Options()) {
            if (option.type != *type)
                continue;
            option.group->setVisible(true);
            option.button->SetActive(true);
            offersAny = true;
        }
    }
    objNothing->setVisible(!offersAny);
}

void DialogRefCodeGiftJoker::Choose(ProductRefType type)
{
    // For JokerTriple no option matches, so all the buttons end up unselected.
    for (const Option& option : Options())
        option.button->SetSelected(option.type == type);
    _jokerSelected = type;
    btnSelected->SetInteractable(true);
}

Task<> DialogRefCodeGiftJoker::Confirm()
{
    if (!_data)
        co_return;
    // The pick is a kind, so it is turned back into the id of the catalogue's first product of
    // that kind.
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GiftJokerSelected>(
        DataReferenceGiftResponse{.UserReferenceId = _data->id, .ProductId = PanelStore::GetProduct(_jokerSelected)});
    // The dialog stays for another choice.
    if (!answer.data) {
        Dialogs::ShowRefusal();
        co_return;
    }
    const auto grant = std::ranges::find(Grants, _jokerSelected, &Grant::type);
    if (grant == std::end(Grants))
        co_return;
    // Reached only after the server has answered with data, so a refusal adds nothing. JokerTriple
    // adds three jokers, SecondCaptain one.
    for (const Granted joker : grant->jokers)
        JokerService::Instance()->AddJoker(joker);
    // Only hidden while the question is up: this coroutine still needs the dialog to close it
    // afterwards.
    setVisible(false);
    const bool toSquad = co_await Dialogs::Ask(grant->followUp);
    DeActivate();
    // Only the top screen lives, so the squad screen opens afresh with the new jokers.
    if (toSquad)
        PanelService::OpenPanel(PanelTypes::CreateTeam, PanelCreateTeamProvider::Data{.isFromHome = false});
}

} // namespace kestrova
