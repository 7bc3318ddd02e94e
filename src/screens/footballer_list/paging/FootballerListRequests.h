#pragma once

#include "core/Service.h"
#include "core/Task.h"
#include "protocol/Opcodes.h"
#include "protocol/records/SquadRecords.h"

#include <deque>

namespace kestrova {

/// Gives each request for a page of footballers or coaches its own answer. Answers carry no tag but come in the order
/// of asking; this outlives the lists, so that one never takes what its predecessor asked for.
class FootballerListRequests : public Service<FootballerListRequests>
{
public:
    /// Absent where the server refused, its answer could not be read, or there is no connection.
    using Page = std::optional<std::vector<ReceiveDataPlayer>>;

    FootballerListRequests();

    Task<Page> Ask(const SendDataGetPlayerListParams& request, bool coaches);

private:
    using Waiting = std::deque<CompletionSource<Page>>;

    template <Opcodes Opcode>
    void Receive(Waiting& waiting);
    void FailAll();

    Waiting _forFootballers;
    Waiting _forCoaches;
};

} // namespace kestrova
