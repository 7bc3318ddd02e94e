#pragma once

#include "protocol/Record.h"

namespace kestrova {

// The server's card-collecting game. No message of this client carries these records.

struct DataCardTeam
{
    Guid Id{};
    std::int16_t Number{};
    OptionalText ImageUrl{};
    bool HasNewPlayer{};
    bool IsCompleted{};
    OptionalText Name{};
    OptionalText SeasonName{};

    WIRE_RECORD(DataCardTeam, Id, Number, ImageUrl, HasNewPlayer, IsCompleted, Name, SeasonName)
};

struct DataCardPlayerOfTeam
{
    Guid Id{};
    OptionalText ImageUrl{};
    std::int16_t Number{};
    bool IsOwned{};
    bool IsShown{};
    bool IsTeamOfficial{};

    WIRE_RECORD(DataCardPlayerOfTeam, Id, ImageUrl, Number, IsOwned, IsShown, IsTeamOfficial)
};

} // namespace kestrova
