/*
 * Draws a footballer's card from its slot and its optional footballer, and redraws all of it when
 * the footballer changes. Init() stores the slot and the layout before SetCurrentData(), because
 * the drawing reads both. SetView() then draws the body, the icons, the armband and the warning
 * look, and PlayerDataChanged announces the result. The selection is one static pointer shared by
 * the cards.
 */
#include "screens/pitch/cards/ViewPlayer.h"

#include "engine/scene/Templates.h"
#include "foundation/language/Language.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/PitchRules.h"
#include "screens/pitch/cards/ProtectionAnimation.h"
#include "screens/pitch/drag/DragController.h"
#include "ui/widgets/status/FootballerStatusHandler.h"

namespace kestrova {

namespace {

// One reason is enough to flag him: a red card, an injury, a price below 1 or a position other
// than the slot's. A price of 0 flags a fit footballer, a price of 1 does not.
bool ShouldLeave(const ReceiveDataGetSquadPlayer& player, PositionType slotPosition)
{
    return player.PlayerStatus == SuspendedPlayerReasons::RedCard ||
           player.PlayerStatus == SuspendedPlayerReasons::Injured || player.price < 1 ||
           player.positionType != EnumName(slotPosition);
}

} // namespace

void ViewPlayer::SetSelectedPlayer(ViewPlayer* card)
{
    _selectedPlayer = card;
    PlayerSelected.Raise(card);
}

void ViewPlayer::Initialize()
{
    SquadMember::Initialize();
    // The controller makes the card its QObject parent and is deleted with it, so no pointer is
    // kept.
    new DragController(*this, *touchArea);
}

void ViewPlayer::Init(Data data)
{
    _slot = data.slot;
    SetShowsPoints(data.layoutState == LayoutState::Point);
    SetCurrentData(std::move(data.player));
}

void ViewPlayer::SetCurrentData(std::optional<ReceiveDataGetSquadPlayer> player)
{
    // The selection is dropped without raising PlayerSelected; subscribers hear only
    // PlayerDataChanged.
    if (_selectedPlayer == this)
        _selectedPlayer.clear();
    _currentData = std::move(player);
    SetView();
    PlayerDataChanged.Raise();
}

SquadPlayer ViewPlayer::Member() const
{
    // Member() names the slot's position and Occupant() the footballer's own. They differ when he
    // stands in a slot meant for another position.
    SquadPlayer member = Occupant();
    member.PositionType = EnumName(_slot.type);
    return member;
}

SquadPlayer ViewPlayer::Occupant() const
{
    if (!_currentData)
        return SquadPlayer::EmptySlot(_slot);
    SquadPlayer member = SquadPlayer::From(*_currentData);
    member.Index = _slot.id;
    member.WeeklyPoints = member.TotalPoint;
    return member;
}

bool ViewPlayer::IsOfCurrentWeek() const
{
    // A footballer without a week id counts as being of the current week.
    if (_currentData)
        return !_currentData->weekId || PitchRules::IsCurrentWeek(_currentData->weekId);
    return CurrentLayoutState() == LayoutState::Default;
}

void ViewPlayer::SetView()
{
    if (_currentData) {
        DrawFilled(Occupant());
        // The label starts with the plain weekly points. ShowIcons() runs later, so a
        // TotalPointRequested from the icons has the last word.
        SetTotalPoint(false);
    } else {
        const bool hasPosition = _slot.type != PositionType::None;
        DrawEmpty(hasPosition ? "TXT_VIEW_PLAYER_" + EnumName(_slot.type) : QString(), Slots::IsStarting(_slot.id));
    }
    ShowIcons();
    DrawArmband();
    CheckAnimation();
}

void ViewPlayer::SetTotalPoint(bool protectedPoint)
{
    const auto player = _currentData.value_or(ReceiveDataGetSquadPlayer());
    txtTotalPoint->SetText(Language::GetCount("TXT_PANEL_INNER_SEASON_FOOTBALLER_DETAIL_BOTTOM_POINT",
                                              protectedPoint ? player.ProtectedWeeklyPoint : player.weeklyPoint));
}

void ViewPlayer::CheckAnimation()
{
    const bool flagged = !_currentData || ShouldLeave(*_currentData, _slot.type);
    // An empty slot warns too, but only a starting slot of the current week does: an injured
    // footballer outside the starting slots keeps the normal look.
    SetCurrentLook(flagged && Slots::IsStarting(_slot.id) && IsOfCurrentWeek() ? Warning : Normal);
    SetTargeted(false);
}

void ViewPlayer::DrawArmband()
{
    if (!_currentData || _slot.id == Slots::GoldenSubstitute)
        SetCurrentArmband(NoArmband);
    else
        SetCurrentArmband(_currentData->isCaptain         ? Captain
                          : _currentData->isSecondCaptain ? SecondCaptain
                                                          : NoArmband);
}

void ViewPlayer::ShowIcons()
{
    // A copy, so that concealing the protection changes what the icons are given and leaves
    // _currentData as it is.
    auto shown = _currentData;
    if (shown && _isProtectionConcealed)
        shown->isProtected = false;
    SetSubstituted(shown && shown->substitutionDirection != 0);

    // Most footballers have no status, and the icons weigh more than the rest of the card.
    if (!_statusHandler && shown && FootballerStatusHandler::HasAnyStatus(*shown)) {
        _statusHandler = Templates::Instance()->Create<FootballerStatusHandler>(statusHolder);
        _statusHandler->setSize(statusHolder->size());
        _statusHandler->setProperty("txtTotalPoint", QVariant::fromValue<QQuickItem*>(txtTotalPoint));
        _statusHandler->TotalPointRequested.Subscribe(this, &ViewPlayer::SetTotalPoint);
    }
    if (_statusHandler)
        _statusHandler->Init(shown ? &*shown : nullptr);
}

Task<> ViewPlayer::RevealProtection()
{
    if (_currentData)
        co_await Templates::Instance()->Create<ProtectionAnimation>(statusHolder->parentItem())->Play();
    // Lifted only after the animation has ended, so the icon does not appear beneath it.
    _isProtectionConcealed = false;
    ShowIcons();
}

} // namespace kestrova
