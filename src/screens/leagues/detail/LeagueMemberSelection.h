#pragma once

#include "core/Guid.h"

#include <set>

namespace kestrova {

/// The owner's choice of members to remove. Ticks are kept by member, so that they follow the rows as the list
/// scrolls and reloads; the owner never ticks himself.
class LeagueMemberSelection
{
public:
    bool IsOpen() const { return _open; }
    void Open();
    void Close();
    bool IsTicked(const Guid& member) const { return _ticked.contains(member); }
    /// Ticks only while the selection is open, and never `self`.
    void SetTicked(const Guid& member, bool ticked, const Guid& self);
    /// The list has been emptied: no row is ticked any more.
    void Forget() { _ticked.clear(); }
    const std::set<Guid>& Ticked() const { return _ticked; }

private:
    bool _open = false;
    std::set<Guid> _ticked;
};

} // namespace kestrova
