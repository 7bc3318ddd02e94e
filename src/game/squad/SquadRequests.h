#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "game/squad/model/SquadData.h"
#include "protocol/Catalogue.h"

namespace kestrova {

/// The squad service's side of the wire: sends fetches, saves and auto-fills, and gives each answer to the request
/// that it belongs to. There is no time-out; a lost connection cancels whatever is open.
class SquadRequests : public QObject
{
public:
    struct Address
    {
        Guid userId;
        std::optional<Guid> weekId;
        std::uint8_t squadIndex = 0;

        bool operator==(const Address&) const = default;
    };

    SquadRequests();

    /// The signed-in user's squad of the current week. Callers share a fetch of the same index, unless that squad has
    /// been saved since the fetch was sent.
    Task<SquadData> FetchOwn(int squadIndex, bool showLoading);
    Task<SquadData> Fetch(const Address& address, bool showLoading);
    Task<SquadError> Save(const SquadData& squad);
    Task<SquadData> AutoFill(const SquadData& squad);
    void CancelAll();

    // Both are raised before whoever awaits the answer resumes.
    Event<ReceiveDataGetSquad> OwnSquadFetched;
    /// With the squad as it was sent, whatever was edited since, and the id that the server gave it.
    Event<SquadData> Saved;

private:
    struct OpenFetch
    {
        Address address;
        bool isOwn = false;
        /// Sent before the last save of its squad, so its answer tells of the squad as it was.
        bool isBeforeSave = false;
        CompletionSource<SquadData> result{};
    };

    struct OpenSave
    {
        SquadData squad;
        CompletionSource<SquadError> result{};
    };

    Task<SquadData> Open(const OpenFetch& fetch, bool showLoading);
    void OnGetSquad(const std::optional<ReceiveDataGetSquad>& answer, ErrorByte error);
    void OnSetSquad(const AnswerOf<Opcodes::SetSquad>& answer, ErrorByte error);
    void OnAutoFill(const std::optional<ReceiveDataGetSquad>& answer, ErrorByte error);

    std::vector<OpenFetch> _fetches;
    std::optional<OpenSave> _save;
    std::vector<CompletionSource<SquadData>> _autoFills;
};

} // namespace kestrova
