#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "game/squad/rules/JokerRules.h"

namespace kestrova {

/// The jokers that the user holds this week. It is ready while the squad service is; asking it before that fails.
class JokerService : public Service<JokerService>
{
public:
    void Init(JokerList held);
    void Dispose();
    bool IsReady() const { return _isReady; }

    /// Never fails: it is empty between sessions.
    const JokerList& GetHasJokerList() const { return _held; }
    bool HasJoker(JokerRewardTypes type) const;
    /// The held jokers that the edited squad does not use.
    UnusedJokerFlags CheckUnusedJokers() const;

    void UpdateJokerList(JokerList held);
    /// Does nothing for a kind that is already held.
    void AddJoker(JokerRewardTypes type);

    /// While a gift of the protection card waits to be presented, the squad screens treat that card as not held.
    bool DisableProtectionCard = false;

    /// The squad service follows it by fetching both squads again, which drops unsaved edits.
    Event<> onHasJokerChanged;

private:
    JokerList _held;
    bool _isReady = false;
};

} // namespace kestrova
