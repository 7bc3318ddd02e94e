/*
 * Keeps the set of ticked members; opening and closing both empty it, and a tick that may not
 * stand erases the member instead.
 */
#include "screens/leagues/detail/LeagueMemberSelection.h"

namespace kestrova {

void LeagueMemberSelection::Open()
{
    _open = true;
    _ticked.clear();
}

void LeagueMemberSelection::Close()
{
    _open = false;
    _ticked.clear();
}

void LeagueMemberSelection::SetTicked(const Guid& member, bool ticked, const Guid& self)
{
    if (ticked && _open && member != self)
        _ticked.insert(member);
    else
        _ticked.erase(member);
}

} // namespace kestrova
