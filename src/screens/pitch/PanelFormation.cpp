/*
 * Turns a squad into pooled cards laid in the formation's rows and keeps them in step with edits.
 * SetCurrentSquadData is the way in: it stores the squad, draws the jokers, returns the old cards
 * to the pool, builds new ones, then queues the protection reveal and reports the budget. While
 * the pitch is hidden, building waits for OnShown. On a Default pitch the squad service's events
 * refresh the stored copy and redraw just the card concerned. A host adds week comparison, the
 * budget and taps on empty cards, so it must be set before the first squad.
 */
#include "screens/pitch/PanelFormation.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/SquadService.h"
#include "game/store/PurchaseManager.h"
#include "screens/pitch/PitchRules.h"
#include "screens/pitch/cards/ViewPlayerPoolService.h"
#include "ui/widgets/pitch/PositionField.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void PanelFormation::Registration()
{
    InnerPanel::Registration();
    for (JokerButton* joker : std::as_const(jokers))
        joker->Clicked.Subscribe(this, [] { PitchRequests::JokerProducts.Raise(); });
    if (protectionCardAnimObj)
        protectionCardAnimObj->PlayClicked().Subscribe(this, &PanelFormation::PlayProtectionAnimation);

    // Subscribed whatever the type, since that can change later; TakeEdit ignores the events while
    // the pitch does not show the edited squad.
    SquadService* squads = SquadService::Instance();
    squads->onAddPlayerSquad.Subscribe(this, &PanelFormation::OnPlayerPlaced);
    squads->onChangedPlayerSquad.Subscribe(this, &PanelFormation::OnPlayerPlaced);
    squads->onAddCoachSquad.Subscribe(this, &PanelFormation::OnCoachPlaced);
    squads->onChangedCoachSquad.Subscribe(this, &PanelFormation::OnCoachPlaced);
    squads->onRemovePlayerSquad.Subscribe(this, &PanelFormation::OnSlotEmptied);
}

void PanelFormation::OnShown()
{
    InnerPanel::OnShown();
    // ResetSquad clears the flag, so showing a pitch that was emptied meanwhile builds nothing.
    if (_buildsWhenShown)
        BuildCards();
}

void PanelFormation::SetHost(IPitchHost* host)
{
    _host = host;
    // The pitch that was given a host last wins. The QPointer turns null when that pitch is
    // destroyed.
    _onSquadScreen = this;
}

bool PanelFormation::IsOnCurrentWeek() const
{
    return WeeksFromCurrent() == 0;
}

bool PanelFormation::IsOnPastWeek() const
{
    // An absent difference counts as 0, so without a host no week is past and empty cards stay
    // pressable.
    return WeeksFromCurrent().value_or(0) < 0;
}

std::optional<int> PanelFormation::WeeksFromCurrent() const
{
    const auto selected = _host ? _host->SelectedWeek() : std::nullopt;
    const auto& current = SessionWeek::Instance()->GetCurrentWeek();
    // Selected week 5 with current week 7 gives -2, a past week. If either is absent there is no
    // difference, and IsOnCurrentWeek() is false as well.
    return selected && current ? std::optional(selected->No - current->No) : std::nullopt;
}

void PanelFormation::SetCurrentSquadData(SquadData squad)
{
    const auto week = EnvironmentVariable::Instance()->GetWeek(squad.WeekId);
    // A week that is not found counts as inactive, so its cards show points. An absent id is
    // treated like an empty one; a Viewer squad with an id but no players is not missing and still
    // gets its empty cards.
    const Look look{.type = _type,
                    .showsPoints = !week || !week->IsActive,
                    .squadMissing = _type == Viewer && squad.Players.empty() && squad.Id.value_or(Guid()).IsEmpty(),
                    .ownSquad = squad.OwnerUserId == UserIdentity::Instance()->UserId(),
                    .currentWeek = SessionWeek::Instance()->CurrentWeekId(),
                    .language = Language::CurrentLanguages()};
    // Home gives its pitch the squad again at every return; cards built from the same squad would look the same.
    if (!_host && _type != Default && _shownLook == look && _currentSquadData == squad) {
        // If the first build was put off, _views is still empty here and _buildsWhenShown stays
        // set, so the cards still come with OnShown.
        for (ViewPlayer* card : std::as_const(_views))
            card->ShowMissingPictures();
        if (_coachView)
            _coachView->ShowMissingPictures();
        return;
    }
    SetShowsPoints(look.showsPoints);
    SetSquadMissing(look.squadMissing);
    SetOwnSquad(look.ownSquad);
    SetFormationName(GetFormationString(static_cast<int>(squad.Preset().type)));
    // The argument is moved from here on; the steps below read _currentSquadData and
    // _squadMissing, so both must be set by now.
    _currentSquadData = std::move(squad);

    DrawJokers();
    ResetSquad();
    // Must follow ResetSquad, which clears it; set earlier, it would be lost and the comparison
    // above could never match.
    _shownLook = look;
    if (!_squadMissing)
        BuildCards();
    QueueProtectionReveal();
    ReportBudget();
}

void PanelFormation::ResetSquad()
{
    _shownLook.reset();
    _buildsWhenShown = false;
    // The list is emptied before the first card goes back, so CardAt cannot find one that already
    // belongs to the pool.
    for (ViewPlayer* card : std::exchange(_views, {}))
        ViewPlayerPoolService::Return(card);
    ViewPlayerPoolService::Return(std::exchange(_coachView, nullptr));
}

ViewPlayer* PanelFormation::CardAt(int slot) const
{
    // Null also while building is put off until the pitch is shown.
    const auto card = std::ranges::find(_views, slot, &ViewPlayer::Index);
    return card == _views.end() ? nullptr : *card;
}

ViewPlayer* PanelFormation::GetFirstForwardPlayer() const
{
    // Cards stand in the order of the preset's positions, so this is the formation's first forward
    // that has a row.
    const auto card = std::ranges::find(_views, PositionType::Forward, &ViewPlayer::FormationPositionType);
    return card == _views.end() ? nullptr : *card;
}

void PanelFormation::DrawJokers()
{
    if (_type == Outer || jokers.isEmpty())
        return;
    const auto& store = PurchaseManager::Instance()->DataStore();
    // Jokers are bought for the week being edited, not for one that is only looked at.
    jokers.first()->SetActive(_type != Viewer && !_squadMissing && store && !Items(store->ListCategories).empty());
    for (JokerButton* joker : std::as_const(jokers))
        joker->Draw(_currentSquadData->WeeklyJokers);
    PublishProtectionIcon();
}

void PanelFormation::PublishProtectionIcon()
{
    // The icon is set on the ViewPlayer class rather than on one card, so a pitch without a host
    // must not overwrite it.
    if (!_host)
        return;
    const auto protection = std::ranges::find(jokers, EnumName(JokerRewardTypes::ProtectionCard), &JokerButton::Joker);
    const bool shown = _type == Default && protection != jokers.end() && (*protection)->isVisible();
    ViewPlayer::SetProtectionCardSelectIcon(shown ? *protection : nullptr);
}

void PanelFormation::BuildCards()
{
    // Only rows that are shown take cards.
    _buildsWhenShown = !isVisible();
    if (_buildsWhenShown)
        return;
    // Found before the cards are, so that the search does not walk them.
    const QList<PositionField*> rows = FindBelow<PositionField>(this);
    for (const PositionPreset& slot : _currentSquadData->Preset().positions)
        AddPlayerCard(rows, slot);
    AddCoachCard(rows);
    // Once per row, after the coach's card is in too.
    for (PositionField* row : rows)
        row->ArrangePlayers(true);
}

void PanelFormation::AddPlayerCard(const QList<PositionField*>& rows, PositionPreset slot)
{
    // A slot without a row here gets no card, so _views can be shorter than the formation.
    QQuickItem* row = PositionField::FindParent(rows, slot.id, slot.type);
    if (!row)
        return;
    const auto kind = slot.id == Slots::GoldenSubstitute ? ViewPlayerType::GoldenSubstitute : ViewPlayerType::Player;
    auto& card = ViewPlayerPoolService::Get<ViewPlayer>(kind, _type == Outer, row);
    // Hidden until this user has played the week's reveal; PlayProtectionAnimation then has the
    // cards uncover it.
    if (_type == Default && !IsProtectionAnimationPlayed())
        card.ConcealProtection();
    const ReceiveDataGetSquadPlayer* player = _currentSquadData->PlayerAt(slot.id);
    card.Init({CardLayout(), slot, player ? std::optional(*player) : std::nullopt});
    // After Init, because TakesTaps asks whether the card is filled.
    Admit(card);
    _views.append(&card);
}

void PanelFormation::AddCoachCard(const QList<PositionField*>& rows)
{
    QQuickItem* row = PositionField::FindParent(rows, std::nullopt, PositionType::Manager);
    if (!row)
        return;
    _coachView = &ViewPlayerPoolService::Get<ViewCoach>(ViewPlayerType::Coach, _type == Outer, row);
    _coachView->Init({CardLayout(), _currentSquadData->Coach});
    Admit(*_coachView);
}

void PanelFormation::Admit(SquadMember& card)
{
    card.SetViewPlayerScale(_cardScale);
    card.SetStill(!tappable);
    card.SetInteractable(TakesTaps(card));
}

bool PanelFormation::TakesTaps(const SquadMember& card) const
{
    // With tappable on and no host, a filled card takes taps and an empty one does not; with a
    // host both do. With tappable off, neither does.
    return tappable && (_host || card.Filled());
}

void PanelFormation::RestoreCardTaps()
{
    for (ViewPlayer* card : std::as_const(_views))
        card->SetInteractable(TakesTaps(*card));
    if (_coachView)
        _coachView->SetInteractable(TakesTaps(*_coachView));
}

// Reaches cards already on the pitch; later ones get the scale in Admit.
void PanelFormation::ScaleCards()
{
    for (SquadMember* card : FindBelow<SquadMember>(this, true))
        card->SetViewPlayerScale(_cardScale);
}

SquadMember::LayoutState PanelFormation::CardLayout() const
{
    return _showsPoints ? SquadMember::LayoutState::Point : SquadMember::LayoutState::Default;
}

void PanelFormation::ReportBudget()
{
    // A missing squad reports 0 for any week but the current one, and also when no week is
    // selected, since IsOnCurrentWeek() is then false.
    if (_host && _type != Outer)
        _host->ShowBudget(_squadMissing && !IsOnCurrentWeek() ? 0 : _currentSquadData->WeeklyTotalBudget);
}

/// Whether this pitch shows the edited squad, of which it then takes a fresh copy.
bool PanelFormation::TakeEdit()
{
    if (_type != Default || !_currentSquadData)
        return false;
    // The whole squad is copied, so cards still waiting for OnShown are built from the latest
    // edit.
    _currentSquadData = SquadService::Instance()->GetVirtualSquad();
    return true;
}

void PanelFormation::OnPlayerPlaced(const ReceiveDataGetSquadPlayer& player)
{
    // TakeEdit comes first in the condition, so the stored squad is refreshed even when the slot
    // has no card.
    if (ViewPlayer* card = CardAt(player.formationPresetIndex); TakeEdit() && card)
        card->SetCurrentData(player);
}

void PanelFormation::OnCoachPlaced(const ReceiveDataGetCoach& coach)
{
    if (TakeEdit() && _coachView)
        _coachView->SetCurrentData(coach);
}

void PanelFormation::OnSlotEmptied(int slot)
{
    if (!TakeEdit())
        return;
    // The coach's card is not in _views, so his slot is tested only after no footballer's card
    // matched.
    if (ViewPlayer* card = CardAt(slot))
        card->SetCurrentData({});
    else if (slot == Slots::Coach && _coachView)
        _coachView->SetCurrentData({});
}

} // namespace kestrova
