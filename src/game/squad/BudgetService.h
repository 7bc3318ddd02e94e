#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "game/squad/rules/SquadCosts.h"

namespace kestrova {

/// The week's maximum budget and what is left of it for each of the two squads, as saved and as edited ("virtual").
/// A remainder is always worked out from its own squad's costs. It is ready while the squad service is.
/// The maximum is the user's weekly budget, one figure however early a gift or the server's total comes.
class BudgetService : public Service<BudgetService>
{
public:
    BudgetService();

    void Init(const std::array<SquadCosts, SquadCount>& saved, qint64 weeklyBudget);
    void Dispose();
    bool IsReady() const { return _isReady; }

    qint64 GetMaxBudget() const;
    /// Whoever grants budget on the spot writes the raised total here, also before the squads are in; the remainders
    /// follow it once they are.
    void SetMaxBudget(qint64 maxBudget);

    /// What the edited squad costs.
    qint64 GetSquadBudget(int squadIndex) const;
    qint64 GetRemainingBudget(int squadIndex) const;
    qint64 GetVirtualRemainingBudget(int squadIndex) const;
    /// What any squad leaves of its own week's budget, under that week's jokers.
    static qint64 CalculatorRemainingBudget(const SquadData& squad);

    /// InsufficientBudget unless a member of `price` may take `slot` of the edited squad. It changes nothing.
    SquadError CheckBudgetAvailable(int slot, qint64 price, int squadIndex) const;

    // The squad service keeps the costs in step with its squads through these.
    void SetSavedSquad(const SquadData& squad);
    void ResetVirtualRemainingBudget(int squadIndex);
    void UpdateVirtualRemainingBudget(int squadIndex, int slot, qint64 price);
    /// Raises no event: the squad service announces the new squad instead.
    void UpdateVirtualRemainingBudget(const SquadData& squad);
    void ClearVirtualSquadBudget(int squadIndex);

    Event<qint64> onMaxBudgetChanged;
    Event<> onRemainingBudgetChanged;
    /// With the index of the squad.
    Event<int> onVirtualBudgetChanged;

private:
    void CheckIsReadyAndIndexValid(int squadIndex) const;
    void AnnounceRemainders(int squadIndex);
    void OnTotalBudgetResponse(std::uint32_t totalBudget, std::optional<std::uint8_t> error);

    std::array<SquadCosts, SquadCount> _saved;
    std::array<SquadCosts, SquadCount> _edited;
    bool _isReady = false;
};

} // namespace kestrova
