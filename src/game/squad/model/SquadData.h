#pragma once

#include "game/squad/model/Formation.h"
#include "game/squad/model/JokerList.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/SquadRecords.h"

namespace kestrova {

/// A user has two squads a week; the second is open with the SecondSquad joker.
inline constexpr int SquadCount = 2;
inline constexpr int DefaultSquadIndex = 0;

/// Fails unless `squadIndex` is 0 or 1.
void RequireSquadIndex(int squadIndex);

/// What is wrong with a squad or with a change to it; nothing when all is well.
using SquadError = std::optional<SetSquadErrorCodes>;

/// One user's squad of one week. It is a value: a copy shares nothing with its source.
struct SquadData
{
    static SquadData Convert(const ReceiveDataGetSquad& answer);

    /// 4-4-2 while none was chosen.
    FormationType Formation() const;
    const FormationPreset& Preset() const { return FormationPreset::Of(Formation()); }

    /// These give null for nobody. The pointer holds until the list changes: keep a copy, not the pointer.
    const ReceiveDataGetSquadPlayer* PlayerAt(int slot) const;
    ReceiveDataGetSquadPlayer* PlayerAt(int slot);
    const ReceiveDataGetSquadPlayer* FindPlayer(int optaId) const;
    const ReceiveDataGetSquadPlayer* Captain() const;
    const ReceiveDataGetSquadPlayer* SecondCaptain() const;

    /// How many footballers the club has in the squad; the coach is not counted.
    int CountFromClub(int teamOptaId) const;
    bool HasPlayerOf(PositionType position) const;
    qint64 CoachPrice() const { return Coach ? Coach->Price : 0; }
    bool HasWeeklyJoker(JokerRewardTypes kind) const { return Holds(WeeklyJokers, kind); }
    /// Without a footballer and without a coach, as a new week's squad starts.
    bool IsEmpty() const { return Players.empty() && !Coach; }

    bool operator==(const SquadData&) const = default;

    /// Absent for a squad that was never saved.
    std::optional<Guid> Id{};
    std::uint8_t SquadIndex = DefaultSquadIndex;
    std::optional<Guid> WeekId{};
    Guid OwnerUserId{};
    std::optional<int> FormationPresetId{};
    /// In no order; each carries his slot as `formationPresetIndex`.
    std::vector<ReceiveDataGetSquadPlayer> Players{};
    std::optional<ReceiveDataGetCoach> Coach{};
    qint64 WeeklyTotalBudget = 0;
    JokerList WeeklyJokers{};
    int TotalPoint = 0;
};

} // namespace kestrova
