#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Service.h"
#include "core/Task.h"
#include "protocol/records/CustomisationRecords.h"
#include "protocol/records/InitialDataRecords.h"

namespace kestrova {

/// The signed-in user's session: it spreads the initial data over the pieces of the user's state (`user/state`), and
/// keeps them up to date from the few server messages that change them. A screen includes the piece that it reads;
/// this header is for what starts, ends or times the session, or waits until it is up.
class UserManager : public Service<UserManager>
{
public:
    UserManager();

    /// Copies the record at once and starts loading its emblem; IsInitialized follows after the country check.
    Task<> SetInitialData(ReceiveDataInitial data);
    bool IsInitialized() const { return _isInitialized; }
    /// For a restart or a sign-out: IsInitialized is false until the next initial data.
    void EndSession();
    /// The time since the initial data arrived.
    Seconds SessionTime() const;

private:
    void RegisterHandlers();
    void LinkReferenceData();
    void OnWeekEnded(const ReceiveDataWeek& week);

    void ForgetPreviousUser();
    void ApplyRankings(const ReceiveDataInitial& data);
    void ApplyAccount(const ReceiveDataInitial& data);
    void ApplyEntitlements(const ReceiveDataInitial& data);
    void ApplyTutorials(const ReceiveDataInitial& data);
    void ApplySwitches(const ReceiveDataInitial& data);
    void ApplyWeeks(const ReceiveDataInitial& data);
    Task<> LoadEmblem(DataGetUserEmblem emblem, CancellationToken token);

    bool _isInitialized = false;
    Seconds _sessionStart{};
    /// Ends what an earlier initial data still has under way.
    CancellationSource _session;
};

} // namespace kestrova
