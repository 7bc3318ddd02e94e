#include "game/squad/SquadRequests.h"

#include "game/squad/FetchSquadException.h"
#include "net/ServerManager.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

/// The connection, unless it is down: a message sent then would leave its caller waiting for ever.
ServerManager& ConnectedServer()
{
    if (!ServerManager::Instance()->ConnectionState())
        throw OperationCanceled();
    return *ServerManager::Instance();
}

SendDataSetSquad SquadToSend(const SquadData& squad)
{
    SendDataSetSquad request{.index = squad.SquadIndex,
                             .formationPresetId = EnumNumber(squad.Formation()),
                             .coachId = squad.Coach ? squad.Coach->Id : std::nullopt};
    // Protection is the server's to grant; the local mark is only for display.
    for (const auto& player : squad.Players)
        request.players->push_back({.id = player.id,
                                    .formationPresetIndex = player.formationPresetIndex,
                                    .isCaptain = player.isCaptain,
                                    .isSecondCaptain = player.isSecondCaptain});
    return request;
}

} // namespace

SquadRequests::SquadRequests()
{
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::GetSquad>(this, &SquadRequests::OnGetSquad);
    server.RegisterHandler<Opcodes::SetSquad>(this, &SquadRequests::OnSetSquad);
    server.RegisterHandler<Opcodes::AutoFillSquad>(this, &SquadRequests::OnAutoFill);
    server.RequestsAbandoned.Subscribe(this, &SquadRequests::CancelAll);
}

Task<SquadData> SquadRequests::FetchOwn(int squadIndex, bool showLoading)
{
    const Address address{UserIdentity::Instance()->UserId(),
                          Require(SessionWeek::Instance()->GetCurrentWeek(), "The current week").Id,
                          static_cast<std::uint8_t>(squadIndex)};
    for (const OpenFetch& fetch : _fetches)
        if (fetch.isOwn && !fetch.isBeforeSave && fetch.address == address)
            return fetch.result.GetTask();
    return Open({.address = address, .isOwn = true}, showLoading);
}

Task<SquadData> SquadRequests::Fetch(const Address& address, bool showLoading)
{
    return Open({.address = address}, showLoading);
}

Task<SquadData> SquadRequests::Open(const OpenFetch& fetch, bool showLoading)
{
    const auto& [userId, weekId, squadIndex] = fetch.address;
    ConnectedServer().Send<Opcodes::GetSquad>({userId, weekId, squadIndex},
                                              {.showLoading = showLoading, .force = true});
    _fetches.push_back(fetch);
    return fetch.result.GetTask();
}

void SquadRequests::OnGetSquad(const std::optional<ReceiveDataGetSquad>& answer, ErrorByte error)
{
    // A refusal does not say which fetch it is for, so it ends them all.
    if (!answer) {
        const auto failure = error ? std::make_exception_ptr(FetchSquadException(*error))
                                   : std::make_exception_ptr(Error("Fetch squad operation has been failed!"));
        for (const OpenFetch& fetch : std::exchange(_fetches, {}))
            fetch.result.SetError(failure);
        return;
    }

    // The server answers in the order of asking, so an answer is the earliest open fetch's of its squad. A later fetch
    // of the same squad, such as one sent after a save, waits for its own answer rather than taking an older one.
    const auto isAnswered = [&](const OpenFetch& fetch) {
        const auto weekId = fetch.isOwn && !answer->weekId ? fetch.address.weekId : answer->weekId;
        return fetch.address == Address{answer->ownerUserId, weekId, answer->squadIndex};
    };
    const auto found = std::ranges::find_if(_fetches, isAnswered);
    if (found == _fetches.end())
        return;
    const OpenFetch answered = *found;
    _fetches.erase(found);

    // An answer to a fetch sent before a save of that squad is older than the squad saved, which it must not replace.
    if (answered.isOwn && !answered.isBeforeSave)
        OwnSquadFetched.Raise(*answer);
    answered.result.SetResult(SquadData::Convert(*answer));
}

Task<SquadError> SquadRequests::Save(const SquadData& squad)
{
    if (_save)
        throw Error("A squad is already being saved.");
    ConnectedServer().Send<Opcodes::SetSquad>(SquadToSend(squad));
    _save = OpenSave{squad};
    return _save->result.GetTask();
}

void SquadRequests::OnSetSquad(const AnswerOf<Opcodes::SetSquad>& answer, ErrorByte error)
{
    auto save = std::exchange(_save, std::nullopt);
    if (!save)
        return;
    if (error) {
        save->result.SetResult(ErrorAs<SetSquadErrorCodes>(error));
    } else if (!answer || std::get<std::uint8_t>(*answer) != save->squad.SquadIndex) {
        // Nothing says that this squad was stored, so the edits stay unsaved.
        save->result.SetResult(SetSquadErrorCodes::SquadIsNotValid);
    } else {
        save->squad.Id = std::get<Guid>(*answer);
        for (OpenFetch& fetch : _fetches)
            fetch.isBeforeSave |= fetch.isOwn && fetch.address.squadIndex == save->squad.SquadIndex;
        Saved.Raise(save->squad);
        save->result.SetResult(SquadError());
    }
}

Task<SquadData> SquadRequests::AutoFill(const SquadData& squad)
{
    SendDataSetSquad request = SquadToSend(squad);
    request.coachId = request.coachId.value_or(Guid());
    request.IsTutorial = !TutorialFlags::Instance()->IsMainTutorial();
    ConnectedServer().Send<Opcodes::AutoFillSquad>(request);
    return _autoFills.emplace_back().GetTask();
}

void SquadRequests::OnAutoFill(const std::optional<ReceiveDataGetSquad>& answer, ErrorByte error)
{
    const bool isComplete = answer && answer->Coach;
    if (isComplete && answer->ownerUserId != UserIdentity::Instance()->UserId())
        return;
    for (const auto& autoFill : std::exchange(_autoFills, {})) {
        if (isComplete && answer->squadIndex < SquadCount)
            autoFill.SetResult(SquadData::Convert(*answer));
        else
            autoFill.SetError(FetchSquadException(error.value_or(EnumNumber(AutoFillSquadErrorCodes::ServerError))));
    }
}

// A completion source that is let go cancels its awaiters.
void SquadRequests::CancelAll()
{
    _fetches.clear();
    _save.reset();
    _autoFills.clear();
}

} // namespace kestrova
