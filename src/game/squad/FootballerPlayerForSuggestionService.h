#pragma once

#include "core/Service.h"
#include "core/Task.h"
#include "game/squad/model/SquadPlayer.h"

namespace kestrova {

/// Asks the server which footballers it suggests, and finds them a place in the edited squad.
class FootballerPlayerForSuggestionService : public Service<FootballerPlayerForSuggestionService>
{
public:
    using Suggestions = std::optional<DataPlayerSuggestionResponse>;

    /// Fails with ServerFetchException. A call during a request shares it, and gets nothing if it fails.
    Task<Suggestions> GetPlayersSuggestion();

    /// Whether the edited squad has room for one more of his position.
    static bool SetPlayerSuggestionSquad(const SquadPlayer& player);
    /// The slot that he takes; there is one whenever SetPlayerSuggestionSquad is true.
    static std::optional<int> GetPlayerSuggestedIndex(PositionType position);

    /// The order in which the groups of suggestions are shown.
    static constexpr std::array<PositionType, 4> GetPriortyPositionTypes()
    {
        return {PositionType::Forward, PositionType::Midfielder, PositionType::Defender, PositionType::Goalkeeper};
    }

    void Dispose();

private:
    Task<Suggestions> Fetch();

    std::optional<Task<Suggestions>> _request;
};

} // namespace kestrova
