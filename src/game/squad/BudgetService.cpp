/*
 * Holds two sets of costs for each squad, saved and edited, and works out each remainder on
 * request as the maximum minus what that set spends under the held jokers. The maximum itself
 * lives in UserBudget. Init has to run before the remainders are asked for; until then they throw,
 * while a new maximum is stored without an event. Changes to the costs or the maximum are told
 * through events, after which listeners ask for the new figures.
 */
#include "game/squad/BudgetService.h"

#include "engine/scene/Stage.h"
#include "foundation/language/Language.h"
#include "game/squad/JokerService.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/UserBudget.h"

namespace kestrova {

namespace {

const JokerList& HeldJokers()
{
    // Fetched for each calculation and not kept here, so a remainder follows the jokers held at
    // that moment.
    return JokerService::Instance()->GetHasJokerList();
}

void ShowBudgetLostDialog()
{
    // The closed curtain would hide a dialog on the dialog canvas.
    const TransitionPanelHandler* curtain = TransitionPanelHandler::Instance();
    // Without a curtain, or with one at least half open, the dialog stays on its usual layer.
    const bool isCovered = curtain && curtain->IsActive() && !curtain->IsHalfOpen();
    DialogOkay& dialog = Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                                       Language::GetValue("ServerError"));
    if (isCovered)
        Reparent(&dialog, Stage::Instance()->LayerItem(Layer::Alerts));
    dialog.BtnOkClicked.Subscribe(&dialog, &GameManager::RestartGame);
    // A restart begun elsewhere also closes the dialog. Both subscriptions are tied to the dialog,
    // not to this service.
    GameManager::GameRestartAction.Subscribe(&dialog, &DialogOkay::DeActivate);
}

} // namespace

// The server tells a new total unasked, also in a session's first moments, before the squads are in.
BudgetService::BudgetService()
{
    ServerManager::Instance()->RegisterHandler<Opcodes::TotalBudget>(this, &BudgetService::OnTotalBudgetResponse);
}

void BudgetService::Init(const std::array<SquadCosts, SquadCount>& saved, qint64 weeklyBudget)
{
    _saved = saved;
    _edited = saved;
    // Has to be set before SetMaxBudget, which would otherwise store the figure and raise no
    // event. The costs are in place by then, so listeners can ask for remainders at once.
    _isReady = true;
    SetMaxBudget(weeklyBudget);
}

void BudgetService::Dispose()
{
    // The maximum stays in UserBudget and can still be read and set afterwards.
    _isReady = false;
    _saved = {};
    _edited = {};
}

qint64 BudgetService::GetMaxBudget() const
{
    return UserBudget::Instance()->WeeklyBudget();
}

void BudgetService::SetMaxBudget(qint64 maxBudget)
{
    UserBudget::Instance()->SetWeeklyBudget(maxBudget);
    if (!_isReady)
        return;
    for (int squadIndex = 0; squadIndex < SquadCount; ++squadIndex)
        AnnounceRemainders(squadIndex);
    onMaxBudgetChanged.Raise(maxBudget);
}

qint64 BudgetService::GetSquadBudget(int squadIndex) const
{
    RequireSquadIndex(squadIndex);
    // Needs a valid index but not readiness, unlike the remainders.
    return _edited[squadIndex].Spent(HeldJokers());
}

qint64 BudgetService::GetRemainingBudget(int squadIndex) const
{
    CheckIsReadyAndIndexValid(squadIndex);
    // Not clamped, so a maximum below the costs gives a negative remainder. With a maximum of 100,
    // saved costs of 80 and edited costs of 95, this gives 20 and the virtual remainder is 5.
    return GetMaxBudget() - _saved[squadIndex].Spent(HeldJokers());
}

qint64 BudgetService::GetVirtualRemainingBudget(int squadIndex) const
{
    CheckIsReadyAndIndexValid(squadIndex);
    return GetMaxBudget() - GetSquadBudget(squadIndex);
}

qint64 BudgetService::CalculatorRemainingBudget(const SquadData& squad)
{
    // Takes budget and jokers from the squad itself, so neither this service's state nor the
    // jokers held now play a part.
    return squad.WeeklyTotalBudget - SquadCosts(squad).Spent(squad.WeeklyJokers);
}

SquadError BudgetService::CheckBudgetAvailable(int slot, qint64 price, int squadIndex) const
{
    CheckIsReadyAndIndexValid(squadIndex);
    if (_edited[squadIndex].Affords(slot, price, GetMaxBudget(), HeldJokers()))
        return {};
    return SetSquadErrorCodes::InsufficientBudget;
}

void BudgetService::SetSavedSquad(const SquadData& squad)
{
    CheckIsReadyAndIndexValid(squad.SquadIndex);
    // The edited costs stay as they are, although AnnounceRemainders raises the virtual event as
    // well.
    _saved[squad.SquadIndex] = SquadCosts(squad);
    AnnounceRemainders(squad.SquadIndex);
}

void BudgetService::ResetVirtualRemainingBudget(int squadIndex)
{
    CheckIsReadyAndIndexValid(squadIndex);
    // Discards the edits by copying the saved costs, so a squad that was just saved must reach
    // SetSavedSquad first.
    _edited[squadIndex] = _saved[squadIndex];
    onVirtualBudgetChanged.Raise(squadIndex);
}

void BudgetService::UpdateVirtualRemainingBudget(int squadIndex, int slot, qint64 price)
{
    RequireSquadIndex(squadIndex);
    // Replaces the cost of one slot and leaves the other slots alone. It does not check whether
    // the budget allows the price; CheckBudgetAvailable answers that beforehand.
    _edited[squadIndex].Set(slot, price);
    onVirtualBudgetChanged.Raise(squadIndex);
}

void BudgetService::UpdateVirtualRemainingBudget(const SquadData& squad)
{
    RequireSquadIndex(squad.SquadIndex);
    _edited[squad.SquadIndex] = SquadCosts(squad);
}

void BudgetService::ClearVirtualSquadBudget(int squadIndex)
{
    RequireSquadIndex(squadIndex);
    _edited[squadIndex] = {};
    onVirtualBudgetChanged.Raise(squadIndex);
}

void BudgetService::CheckIsReadyAndIndexValid(int squadIndex) const
{
    // Tested before the index, so a call that comes too early reports the missing Init even when
    // its index is wrong too.
    if (!_isReady)
        throw Error("Budget Service is not ready, not initialized");
    RequireSquadIndex(squadIndex);
}

void BudgetService::AnnounceRemainders(int squadIndex)
{
    // This event carries no index, so a new maximum raises it once for each squad.
    onRemainingBudgetChanged.Raise();
    onVirtualBudgetChanged.Raise(squadIndex);
}

void BudgetService::OnTotalBudgetResponse(std::uint32_t totalBudget, std::optional<std::uint8_t> error)
{
    // With an error the total is ignored and the stored maximum stays.
    if (error)
        ShowBudgetLostDialog();
    else
        SetMaxBudget(totalBudget);
}

} // namespace kestrova
