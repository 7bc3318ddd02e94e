#pragma once

#include "game/squad/model/Formation.h"
#include "protocol/records/SquadRecords.h"

namespace kestrova {

/// A footballer, a coach or an empty slot, as cards and rows hand him to popups and to the squad service. It is a
/// value, so whoever is given one keeps it after the card or row has gone.
struct SquadPlayer
{
    static SquadPlayer From(const ReceiveDataGetSquadPlayer& player);
    static SquadPlayer From(const ReceiveDataGetCoach& coach);
    /// A row of the footballer or coach list, offered for the slot of `card` and with that card's captain marks.
    static SquadPlayer From(const ReceiveDataPlayer& row, const SquadPlayer& card);
    static SquadPlayer EmptySlot(PositionPreset slot);
    static SquadPlayer EmptyCoachSlot();

    /// False for the coach and his slot.
    bool IsPlayer() const { return PositionType != TeamOfficial; }
    bool IsEmpty() const { return Id.IsEmpty(); }
    kestrova::PositionType Position() const { return PositionFromText(PositionType); }

    /// The records under which he enters a squad.
    ReceiveDataGetSquadPlayer ToPlayerRecord() const;
    ReceiveDataGetCoach ToCoachRecord() const;

    bool operator==(const SquadPlayer&) const = default;

    Guid Id{};
    /// The slot that he holds or is being chosen for.
    int Index = 0;
    /// "Goalkeeper", "Defender", "Midfielder", "Forward" or "TeamOfficial".
    QString PositionType{};
    QString Name{};
    QString TeamName{};
    qint64 Price = 0;
    std::optional<kestrova::MatchData> MatchData{};
    float Form = 0;
    float PreferenceRate = 0;
    float KvIndex = 0;
    int WeeklyPoints = 0;
    int TotalPoint = 0;
    /// The week that the figures belong to.
    std::optional<Guid> WeekId{};
    int OptaId = 0;
    int TeamOptaId = 0;
    QString ImageUrl{};
    QString TeamImageUrl{};

    // A footballer's only.
    bool IsCaptain = false;
    bool IsSecondCaptain = false;
    bool IsProtected = false;
    std::optional<SuspendedPlayerReasons> PlayerStatus{};
    bool IsInjured = false;
    bool RedCard = false;
    bool IsSuspicious = false;
    bool IsGotYellowCardLastWeek = false;
};

} // namespace kestrova
