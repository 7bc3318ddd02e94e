/*
 * Lets the user add, swap or remove the shown member in the edited squad. On initialization it
 * looks up the card on which to act and the card that already holds the member, copies both and
 * chooses its buttons from them. Add and Change ask the squad service, which may refuse: a refusal
 * is shown and the panels stay open, a success closes the selection list and the detail panel.
 * Removal is handed to the detail panel.
 */
#include "screens/footballer_details/NavbarBottomPlayerDetails.h"

#include "game/squad/JokerService.h"
#include "game/squad/PickRefusal.h"
#include "game/squad/SquadService.h"
#include "screens/footballer_details/PanelPlayerDetails.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/pitch/PanelFormation.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

namespace {

/// The card that was tapped on the way here: the member holds its slot, or is offered for it.
const SquadMember* SelectedCard(const PanelFormation& pitch, const SquadPlayer& member)
{
    // A player's Index names his slot, while a coach leads to the one coach card.
    if (member.IsPlayer())
        return pitch.CardAt(member.Index);
    return pitch.CoachView();
}

// Searches by Id in whatever slot, but only among cards of the member's own kind, so a coach's id
// is not compared with a player's. Without a match the result is empty.
std::optional<SquadPlayer> CardHolding(const PanelFormation& pitch, const SquadPlayer& member)
{
    QList<const SquadMember*> cards{pitch.CoachView()};
    if (member.IsPlayer())
        cards = {pitch.CurrentSquadViews().begin(), pitch.CurrentSquadViews().end()};
    for (const SquadMember* card : cards)
        if (card->Filled() && card->Member().Id == member.Id)
            return card->Member();
    return std::nullopt;
}

} // namespace

void NavbarBottomPlayerDetails::Registration()
{
    InnerPanel::Registration();
    btnAddPlayer->Clicked.Subscribe(this, [this] { OnBtnPlayerActionClicked(true); });
    btnChangePlayer->Clicked.Subscribe(this, [this] { OnBtnPlayerActionClicked(false); });
    btnRemoveFromSquad->Clicked.Subscribe(this, &NavbarBottomPlayerDetails::OnBtnRemoveFromSquadClicked);
    PanelPlayerDetails::Around(this).IsFromAlreadySelectedPlayerChanged.Subscribe(
        this, &NavbarBottomPlayerDetails::OnIsFromAlreadySelectedPlayerChanged);
}

void NavbarBottomPlayerDetails::AfterInitialize()
{
    InnerPanel::AfterInitialize();
    const PanelPlayerDetails& panel = PanelPlayerDetails::Around(this);
    const SquadPlayer* member = panel.SquadMemberData();
    const PanelFormation* pitch = PanelFormation::OnSquadScreen();
    const SquadMember* card = member && pitch ? SelectedCard(*pitch, *member) : nullptr;
    // Past this check the card is not null, which also means that there is a pitch and a member to
    // read below.
    if (!card || panel.IsUseless())
        return DeActivate();

    _selectedMember = card->Member();
    _holder = CardHolding(*pitch, *member);
    // An empty card offers Add and a filled one Change, never both. Remove depends on the holder
    // instead: a member who stands in slot 3 and is offered for the empty slot 7 gets Add and
    // Remove.
    btnAddPlayer->SetActive(_selectedMember.IsEmpty());
    btnChangePlayer->SetActive(!_selectedMember.IsEmpty());
    btnRemoveFromSquad->SetActive(_holder.has_value());
}

void NavbarBottomPlayerDetails::OnBtnPlayerActionClicked(bool isAdding)
{
    const SquadPlayer& member = Require(PanelPlayerDetails::Around(this).SquadMemberData(), "The member shown");
    // A member cannot replace himself, so Change on his own card leads to the list of other
    // candidates.
    if (!isAdding && member.Id == _selectedMember.Id)
        return OpenSelectionList();

    SquadService& squad = *SquadService::Instance();
    const SquadError refusal =
        isAdding ? squad.AddPlayerToVirtualSquad(member) : squad.ChangedPlayerToVirtualSquad(_selectedMember, member);
    // An added member pushes nobody out, hence 0; a change passes the price of the one who would
    // leave.
    if (refusal)
        return ShowPickRefusal(*refusal, isAdding ? 0 : _selectedMember.Price);
    ReturnToSquadScreen();
}

void NavbarBottomPlayerDetails::OpenSelectionList()
{
    const PanelFootballerSelectProvider::Data data{
        .selectedMember = std::make_shared<SquadPlayer>(_selectedMember),
        .greatQuintet = JokerService::Instance()->HasJoker(JokerRewardTypes::GreatQuintet)};
    PanelService::OpenPanel(PanelTypes::FootballerSelect, data);
}

void NavbarBottomPlayerDetails::ReturnToSquadScreen()
{
    if (PanelPlayerSelection* list = PanelPlayerSelection::Instance())
        list->DeActivate();
    PanelPlayerDetails::Around(this).DeActivate();
}

void NavbarBottomPlayerDetails::OnBtnRemoveFromSquadClicked()
{
    // The button is active only with a holder, so a missing one here means a broken state.
    PanelPlayerDetails::Around(this).RemoveSquad(Require(_holder, "The member's card"));
}

void NavbarBottomPlayerDetails::OnIsFromAlreadySelectedPlayerChanged(bool selected)
{
    btnAddPlayer->SetInteractable(!selected);
    btnChangePlayer->SetInteractable(!selected);
}

} // namespace kestrova
