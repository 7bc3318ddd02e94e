#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"
#include "game/squad/FetchSquadException.h"
#include "game/squad/model/SquadData.h"
#include "game/squad/model/SquadPlayer.h"

namespace kestrova {

class SquadRequests;

/// Owns the user's two saved squads of the current week and the edited ("virtual") copy of one of them, and starts
/// the joker, budget and point services with them. All of these exist for the whole run, and so do subscriptions to
/// their events; they are ready from the week list until a restart or a sign-out, and fail when used outside that.
class SquadService : public Service<SquadService>
{
public:
    SquadService();
    ~SquadService() override;

    /// Fetches both squads, unless that is done. After four failed attempts it ends quietly, not ready.
    Task<> Initialize();
    /// Forgets the session. Whoever awaits an answer is cancelled.
    void Dispose();
    bool IsReady() const { return _isReady; }
    /// Whether the user has a first squad on the server this week.
    bool HasRecordedSquad() const { return _hasRecordedSquad; }

    SquadData GetSquad(int squadIndex) const;
    /// The edited squad itself: copy what you keep.
    const SquadData& GetVirtualSquad() const;
    int VirtualSquadIndex() const { return GetVirtualSquad().SquadIndex; }

    /// Replaces the saved squad with the server's. Both fetches fail with FetchSquadException.
    Task<SquadData> FetchSquad(int squadIndex);
    /// Any user's squad of any week; nothing is stored. An empty `userId` is the signed-in user.
    Task<SquadData> FetchSquad(int squadIndex, std::optional<Guid> weekId, Guid userId, bool showLoading);

    void SetVirtualSquad(SquadData squad);
    /// Drops the edits: the saved squad of that index becomes the edited one.
    void ResetVirtualSquad(int squadIndex);
    /// The same without virtualSquadChangedAction.
    void OnWeekSelectedResetVirtualSquad(int squadIndex);
    /// Drops the edits and stays on the same squad.
    void DiscardEdits() { ResetVirtualSquad(VirtualSquadIndex()); }
    void ClearVirtualSquad();
    /// Footballers keep their slots.
    void SetVirtualSquadFormationChanged(int formationPresetId);

    /// These put a footballer or the coach into the slot of his `Index`, or answer why not: the club limit or the
    /// budget.
    SquadError AddPlayerToVirtualSquad(const SquadPlayer& member);
    SquadError ChangedPlayerToVirtualSquad(const SquadPlayer& oldMember, const SquadPlayer& newMember);
    /// Whether he was in the squad.
    bool RemovePlayerToVirtualSquad(const SquadPlayer& member);
    void SetPlayerCaptain(int slot);
    void SetPlayerSecondCaptain(int slot);
    /// Swaps two slots without asking the budget.
    void DragPlayerChanged(int draggedSlot, int targetSlot);

    /// Whether the edited squad holds someone injured or sent off.
    bool CheckCardAndInjuries() const;
    /// Whether the edited squad differs from the saved squad of that index.
    bool CheckSquadDifference(int squadIndex) const;
    SquadError CheckIfPlayerIsInWrongPosition() const;

    /// Only validates the edited squad; SendVirtualSquad saves it.
    SquadError SaveVirtualSquad() const;
    /// Gives the server's refusal, after which nothing has changed. One save at a time.
    Task<SquadError> SendVirtualSquad();
    /// The edited squad as the server would complete it, for SetVirtualSquad. Fails with FetchSquadException.
    Task<SquadData> AutoFillSquad();

    // Switches of the remote configuration.
    static bool CanUserSaveSquad();
    static bool IsPlayerSuggestionVisible();

    /// A saved squad was fetched or saved.
    Event<SquadData> onSquadChanged;
    /// The edited squad was set, reset or cleared, or got another formation or captain.
    Event<SquadData> virtualSquadChangedAction;
    Event<ReceiveDataGetSquadPlayer> onAddPlayerSquad;
    /// A footballer replaced another, or was moved by a drag.
    Event<ReceiveDataGetSquadPlayer> onChangedPlayerSquad;
    /// With the slot that became empty, the coach's included.
    Event<int> onRemovePlayerSquad;
    Event<ReceiveDataGetCoach> onAddCoachSquad;
    Event<ReceiveDataGetCoach> onChangedCoachSquad;
    /// The last step of every start: all the services are ready.
    Event<> onPointCalculationServiceInitialized;

private:
    Task<> StartWithRetries();
    Task<> Start();
    Task<> ReloadAfterJokerChange();
    Task<> RefetchForNewWeek();
    void OnOwnSquadFetched(const ReceiveDataGetSquad& answer);
    void OnSaved(const SquadData& squad);
    void StoreSaved(const SquadData& squad);

    void RequireReady() const;
    SquadData& Edited();
    SquadError CheckValidPlayer(const SquadPlayer& member, const SquadPlayer* oldMember) const;
    void PutCoach(const SquadPlayer& coach, Event<ReceiveDataGetCoach>& announce);
    void PutFootballer(const SquadPlayer& footballer, bool isProtected, Event<ReceiveDataGetSquadPlayer>& announce);
    void Book(int slot, qint64 price);

    std::unique_ptr<SquadRequests> _requests;
    std::optional<Task<>> _start;
    std::array<SquadData, SquadCount> _mySquads;
    SquadData _virtualSquad;
    JokerList _ownedJokers;
    bool _isReady = false;
    bool _hasRecordedSquad = false;
};

} // namespace kestrova
