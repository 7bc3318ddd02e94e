#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "net/Answer.h"
#include "screens/leagues/detail/LeagueMemberSelection.h"

namespace kestrova {

class PanelLeagueDetail;

/// How members go from the standings: the owner ticks members and removes them, a member leaves, and the server
/// tells every subscriber whom the owner removed, the user too.
class LeagueRemovals : public QObject
{
    Q_OBJECT

public:
    explicit LeagueRemovals(PanelLeagueDetail& standings) : _standings(standings) {}

    /// Hears the removals that the server announces, while the standings are open.
    void Listen();

    const LeagueMemberSelection& Selection() const { return _selection; }
    void StartSelection();
    void CloseSelection();
    void SetSelected(const Guid& member, bool selected);
    /// The list has been emptied: no row is ticked any more.
    void Forget() { _selection.Forget(); }
    /// Removes the ticked members who are still listed.
    void RemoveTicked();

    Task<> Leave();

private:
    Task<> Remove(OptionalList<Guid> ids);
    void OnRemoved(bool removed, ErrorByte error);
    Task<> ReloadAfterRemoval();
    void OnAnnounced(const OptionalList<Guid>& removed, ErrorByte error);
    void OnLeft(const std::optional<bool>& left, ErrorByte error);
    /// Says goodbye with these texts, and closes the standings on the dialog's OK.
    void Goodbye(const char* titleKey, const char* textKey);

    PanelLeagueDetail& _standings;
    LeagueMemberSelection _selection;
    CancellationSource _reloadWait;
};

} // namespace kestrova
