#pragma once

#include "game/squad/model/SquadData.h"

namespace kestrova {

/// What each slot of one squad costs. With GoldenSubstitutePlus among the held jokers the golden substitute is free.
class SquadCosts
{
public:
    SquadCosts() = default;
    explicit SquadCosts(const SquadData& squad);

    /// A slot that no squad has changes nothing.
    void Set(int slot, qint64 price);
    qint64 Spent(const JokerList& held) const;
    /// Whether a member of `price` may take `slot`, the price of whoever holds it being given back.
    bool Affords(int slot, qint64 price, qint64 maxBudget, const JokerList& held) const;

private:
    std::array<qint64, Slots::Count> _costs{};
};

} // namespace kestrova
