#pragma once

#include "core/Task.h"
#include "net/ServerManager.h"
#include "protocol/records/LeagueRecords.h"
#include "screens/leagues/join/InnerPanelPasswordJoinLeague.h"

#include <QPointer>

namespace kestrova {

class PanelLeagueDetail;

/// Whether the user belongs to the league on the standings, as the server says it: the live subscription, whose
/// answer tells it while the standings follow the league's events, and joining, with its password when it has one.
class LeagueMembership : public QObject
{
    Q_OBJECT

public:
    explicit LeagueMembership(PanelLeagueDetail& standings) : _standings(standings) {}

    bool IsMember() const { return _isMember; }
    /// Shows the standings of a member or of a visitor.
    void SetMember(bool isMember);
    /// The user has left or been removed; the screen stays until its goodbye is read.
    void Forget();

    /// Follows the league's live events; the answer is the server's word on membership.
    Task<> Subscribe(SendOptions options = {});
    /// Stops following, on the way out: nothing waits for the answer.
    void Unsubscribe();

    void OnJoinClicked();
    /// Shows the join area and its bar again, after the password prompt or a sponsor's popup has gone.
    void ShowJoinBar();

private:
    void OnSubscribed(bool subscribed, ErrorByte error);
    Task<> Join(QString password);
    void OnJoined(const std::optional<DataReceiveJoinLeague>& answer, ErrorByte error);

    PanelLeagueDetail& _standings;
    bool _isMember = false;
    bool _isSubscribed = false;
    QPointer<InnerPanelPasswordJoinLeague> _passwordPrompt;
};

} // namespace kestrova
