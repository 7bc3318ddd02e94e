/*
 * Changes the single in-memory squad that SquadService lets the user edit, and keeps the budget's
 * bookings in step with it. A footballer or coach who is added or exchanged passes
 * CheckValidPlayer first; PutFootballer or PutCoach then writes the record, books its price and
 * raises the event that the caller picked. Changes to the whole squad update the budget in one
 * call, while formation and captain changes touch no price and only raise
 * virtualSquadChangedAction. The Put methods and Book use _virtualSquad directly, so they rely on
 * their callers having gone through GetVirtualSquad or Edited, which demand a ready service.
 */
#include "game/squad/BudgetService.h"
#include "game/squad/JokerService.h"
#include "game/squad/SquadService.h"
#include "game/squad/rules/SquadEdits.h"
#include "game/squad/rules/SquadValidation.h"

// The edited squad. Every change is booked with the budget before it is announced, so that a listener reads both alike.
namespace kestrova {

const SquadData& SquadService::GetVirtualSquad() const
{
    RequireReady();
    return _virtualSquad;
}

SquadData& SquadService::Edited()
{
    RequireReady();
    return _virtualSquad;
}

void SquadService::SetVirtualSquad(SquadData squad)
{
    // The check comes before the assignment, so an index that it rejects never becomes that of the
    // edited squad.
    RequireSquadIndex(squad.SquadIndex);
    Edited() = std::move(squad);
    BudgetService::Instance()->UpdateVirtualRemainingBudget(_virtualSquad);
    virtualSquadChangedAction.Raise(_virtualSquad);
}

void SquadService::OnWeekSelectedResetVirtualSquad(int squadIndex)
{
    _virtualSquad = GetSquad(squadIndex);
    BudgetService::Instance()->ResetVirtualRemainingBudget(squadIndex);
}

void SquadService::ResetVirtualSquad(int squadIndex)
{
    OnWeekSelectedResetVirtualSquad(squadIndex);
    virtualSquadChangedAction.Raise(_virtualSquad);
}

void SquadService::ClearVirtualSquad()
{
    // Only the members go. The index and the formation stay, and the index still names the budget
    // to clear.
    SquadData& squad = Edited();
    squad.Players.clear();
    squad.Coach.reset();
    BudgetService::Instance()->ClearVirtualSquadBudget(squad.SquadIndex);
    virtualSquadChangedAction.Raise(squad);
}

void SquadService::SetVirtualSquadFormationChanged(int formationPresetId)
{
    // Of throws for an unknown id before the squad is touched, so a bad number changes nothing.
    const FormationPreset& preset = FormationPreset::Of(static_cast<FormationType>(formationPresetId));
    Edited().FormationPresetId = EnumNumber(preset.type);
    virtualSquadChangedAction.Raise(_virtualSquad);
}

// `oldMember` is null for an addition. An exchange within one club cannot raise that club's count,
// so it skips the club limit, as a coach does. The budget is asked about the slot with the full
// new price; the price of the current holder is not subtracted here.
SquadError SquadService::CheckValidPlayer(const SquadPlayer& member, const SquadPlayer* oldMember) const
{
    const SquadData& squad = GetVirtualSquad();
    const JokerList& jokers = JokerService::Instance()->GetHasJokerList();
    const bool withinOneClub = oldMember && oldMember->TeamOptaId == member.TeamOptaId;
    if (member.IsPlayer() && !withinOneClub)
        if (const SquadError error = SquadValidation::CheckClubLimit(squad, member.TeamOptaId, jokers))
            return error;
    const int slot = member.IsPlayer() ? member.Index : Slots::Coach;
    return BudgetService::Instance()->CheckBudgetAvailable(slot, member.Price, squad.SquadIndex);
}

SquadError SquadService::AddPlayerToVirtualSquad(const SquadPlayer& member)
{
    if (const SquadError error = CheckValidPlayer(member, nullptr))
        return error;
    if (member.IsPlayer())
        PutFootballer(member, JokerService::Instance()->HasJoker(JokerRewardTypes::ProtectionCard), onAddPlayerSquad);
    else
        PutCoach(member, onAddCoachSquad);
    return {};
}

SquadError SquadService::ChangedPlayerToVirtualSquad(const SquadPlayer& oldMember, const SquadPlayer& newMember)
{
    // The slot of the new member decides who is replaced, not `oldMember`. If that slot is empty
    // the exchange becomes an addition: the club limit is then checked even within one club, and
    // onAddPlayerSquad is raised instead of onChangedPlayerSquad.
    const ReceiveDataGetSquadPlayer* replaced = GetVirtualSquad().PlayerAt(newMember.Index);
    if (newMember.IsPlayer() && !replaced)
        return AddPlayerToVirtualSquad(newMember);

    if (const SquadError error = CheckValidPlayer(newMember, &oldMember))
        return error;
    // The newcomer inherits the protection of the footballer he replaces, whereas an addition
    // takes it from the joker service. The flag is passed by value, so it is read before Place
    // alters the squad.
    if (newMember.IsPlayer())
        PutFootballer(newMember, replaced->isProtected, onChangedPlayerSquad);
    else
        PutCoach(newMember, onChangedCoachSquad);
    return {};
}

void SquadService::PutCoach(const SquadPlayer& coach, Event<ReceiveDataGetCoach>& announce)
{
    const ReceiveDataGetCoach record = coach.ToCoachRecord();
    _virtualSquad.Coach = record;
    Book(Slots::Coach, record.Price);
    announce.Raise(record);
}

void SquadService::PutFootballer(const SquadPlayer& footballer, bool isProtected,
                                 Event<ReceiveDataGetSquadPlayer>& announce)
{
    ReceiveDataGetSquadPlayer record = footballer.ToPlayerRecord();
    record.isProtected = isProtected;
    SquadEdits::Place(_virtualSquad, record);
    Book(record.formationPresetIndex, record.price);
    announce.Raise(record);
}

bool SquadService::RemovePlayerToVirtualSquad(const SquadPlayer& member)
{
    SquadData& squad = Edited();
    int slot = Slots::Coach;
    if (member.IsPlayer()) {
        const auto player = std::ranges::find(squad.Players, member.OptaId, &ReceiveDataGetSquadPlayer::optaId);
        if (player == squad.Players.end())
            return false;
        // The slot comes from the stored record, not from the caller's Index, and is read before
        // the erase invalidates the iterator.
        slot = player->formationPresetIndex;
        squad.Players.erase(player);
    } else {
        if (!squad.Coach || squad.Coach->Id != member.Id)
            return false;
        squad.Coach.reset();
    }
    Book(slot, 0);
    onRemovePlayerSquad.Raise(slot);
    return true;
}

void SquadService::SetPlayerCaptain(int slot)
{
    if (SquadEdits::SetCaptain(Edited(), slot))
        virtualSquadChangedAction.Raise(_virtualSquad);
}

void SquadService::SetPlayerSecondCaptain(int slot)
{
    if (SquadEdits::SetSecondCaptain(Edited(), slot))
        virtualSquadChangedAction.Raise(_virtualSquad);
}

// `draggedSlot` must hold a footballer, because after the swap the record at `targetSlot` is
// dereferenced without a test. `targetSlot` may be empty. Dragging from 3 to an empty 9 books the
// price at 9 and 0 at 3, then announces 3 as emptied and the footballer as changed.
void SquadService::DragPlayerChanged(int draggedSlot, int targetSlot)
{
    if (draggedSlot == targetSlot)
        return;
    SquadEdits::Swap(Edited(), draggedSlot, targetSlot);
    // Both records are copied, so a listener to the first event that edits the squad cannot alter
    // what the second one carries.
    const ReceiveDataGetSquadPlayer dragged = *_virtualSquad.PlayerAt(targetSlot);
    const ReceiveDataGetSquadPlayer* holder = _virtualSquad.PlayerAt(draggedSlot);
    const auto displaced = holder ? std::optional(*holder) : std::nullopt;

    Book(targetSlot, dragged.price);
    Book(draggedSlot, displaced ? displaced->price : 0);
    if (displaced)
        onChangedPlayerSquad.Raise(*displaced);
    else
        onRemovePlayerSquad.Raise(draggedSlot);
    onChangedPlayerSquad.Raise(dragged);
}

// Takes the slot's whole new price, not a difference; 0 stands for a slot that became empty.
void SquadService::Book(int slot, qint64 price)
{
    BudgetService::Instance()->UpdateVirtualRemainingBudget(_virtualSquad.SquadIndex, slot, price);
}

bool SquadService::CheckCardAndInjuries() const
{
    return SquadValidation::HasInjuredOrSentOff(GetVirtualSquad());
}

bool SquadService::CheckSquadDifference(int squadIndex) const
{
    return SquadValidation::Differ(GetVirtualSquad(), GetSquad(squadIndex));
}

SquadError SquadService::CheckIfPlayerIsInWrongPosition() const
{
    return SquadValidation::CheckPositions(GetVirtualSquad());
}

} // namespace kestrova
