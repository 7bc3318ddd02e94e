#pragma once

#include "game/squad/model/SquadData.h"
#include "game/squad/model/SquadPlayer.h"

namespace kestrova::samples {

inline constexpr qint64 Million = 1'000'000;

/// A footballer for a slot of 4-4-2. The same `number` is the same man; unless told, he has a club of his own.
inline SquadPlayer Footballer(int number, int slot, qint64 price = Million, std::optional<int> club = {})
{
    return {.Id = Guid::FromName(QString::number(number)),
            .Index = slot,
            .PositionType = EnumName(FormationPreset::Of(FormationType::F442).PositionAt(slot)),
            .Price = price,
            .OptaId = number,
            .TeamOptaId = club.value_or(1000 + number)};
}

inline SquadPlayer Coach(qint64 price = Million, int club = 1)
{
    return {.Id = Guid::FromName("coach"),
            .Index = Slots::Coach,
            .PositionType = TeamOfficial,
            .Price = price,
            .TeamOptaId = club};
}

/// Eleven starters and a coach for a million each, captained from slot 3, with no formation chosen.
inline SquadData LegalSquad()
{
    SquadData squad{.Coach = Coach().ToCoachRecord()};
    for (int slot = 0; slot < Slots::Starters; ++slot)
        squad.Players.push_back(Footballer(slot, slot).ToPlayerRecord());
    squad.PlayerAt(3)->isCaptain = true;
    return squad;
}

} // namespace kestrova::samples
