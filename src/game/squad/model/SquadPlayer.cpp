/*
 * Brings squad footballers, coaches and list rows into the one SquadPlayer shape, and turns that
 * shape back into the records that a squad stores. The two sources of footballers share a template
 * for their common fields, and each From then adds what its source alone knows. Coaches and the
 * empty coach slot go through one conversion, so both carry the coach's slot number and position.
 */
#include "game/squad/model/SquadPlayer.h"

namespace kestrova {

namespace {

/// What a squad's footballer record and a list row have in common.
template <class Record>
SquadPlayer MemberFromFootballer(const Record& record)
{
    // A record without an id gets a default Guid, the same value that an untouched SquadPlayer
    // has. The initializers must follow the order in which SquadPlayer declares its fields, or
    // this does not compile.
    return {.Id = record.id.value_or(Guid()),
            .PositionType = Text(record.positionType),
            .Name = Text(record.name),
            .TeamName = Text(record.teamName),
            .Price = record.price,
            .MatchData = record.matchData,
            .PreferenceRate = record.preferenceRate,
            .KvIndex = record.kestrovaEndex,
            .TotalPoint = record.totalPoint,
            .WeekId = record.weekId,
            .OptaId = record.optaId,
            .TeamOptaId = record.teamOptaId,
            .ImageUrl = Text(record.ImageUrl),
            .TeamImageUrl = Text(record.TeamImageUrl),
            .PlayerStatus = record.PlayerStatus,
            .IsGotYellowCardLastWeek = record.IsGotYellowCardLastWeek};
}

} // namespace

SquadPlayer SquadPlayer::From(const ReceiveDataGetSquadPlayer& player)
{
    SquadPlayer member = MemberFromFootballer(player);
    member.Index = player.formationPresetIndex;
    member.WeeklyPoints = player.weeklyPoint;
    member.IsCaptain = player.isCaptain;
    member.IsSecondCaptain = player.isSecondCaptain;
    member.IsProtected = player.isProtected;
    // The three flags are read off one optional status, so at most one of them is true, and all
    // are false when there is no status.
    member.IsInjured = player.PlayerStatus == SuspendedPlayerReasons::Injured;
    member.RedCard = player.PlayerStatus == SuspendedPlayerReasons::RedCard;
    member.IsSuspicious = player.PlayerStatus == SuspendedPlayerReasons::Suspicious;
    return member;
}

SquadPlayer SquadPlayer::From(const ReceiveDataGetCoach& coach)
{
    // The coach's record is given no slot here, so the number is fixed at 16. Captain marks and
    // status keep their defaults, as they belong to footballers.
    return {.Id = coach.Id.value_or(Guid()),
            .Index = Slots::Coach,
            .PositionType = TeamOfficial,
            .Name = Text(coach.Name),
            .TeamName = Text(coach.TeamName),
            .Price = coach.Price,
            .MatchData = coach.MatchData,
            .PreferenceRate = coach.PreferenceRate,
            .KvIndex = coach.KestrovaEndex,
            .WeeklyPoints = coach.WeeklyPoint,
            .TotalPoint = coach.TotalPoint,
            .WeekId = coach.WeekId,
            .OptaId = coach.OptaId,
            .TeamOptaId = coach.TeamOptaId,
            .ImageUrl = Text(coach.ImageUrl),
            .TeamImageUrl = Text(coach.TeamImageUrl)};
}

SquadPlayer SquadPlayer::From(const ReceiveDataPlayer& row, const SquadPlayer& card)
{
    SquadPlayer member = MemberFromFootballer(row);
    // The row's own position decides: a footballer offered for card 7 gets slot 7, while a coach
    // gets 16 whatever the card says. This must follow the conversion above, which fills in the
    // position that IsPlayer reads.
    member.Index = member.IsPlayer() ? card.Index : Slots::Coach;
    member.Form = row.form;
    member.WeeklyPoints = row.weeklyPoints;
    member.IsCaptain = card.IsCaptain;
    member.IsSecondCaptain = card.IsSecondCaptain;
    // A list row brings these flags ready-made, so they are copied and not worked out from the
    // status as for a squad's footballer.
    member.IsInjured = row.isInjured;
    member.RedCard = row.redCard;
    member.IsSuspicious = row.IsSuspicious;
    return member;
}

SquadPlayer SquadPlayer::EmptySlot(PositionPreset slot)
{
    // The id stays at its default, which marks the slot as empty, while the index and position
    // tell a popup what to offer for it.
    return {.Index = slot.id, .PositionType = EnumName(slot.type)};
}

SquadPlayer SquadPlayer::EmptyCoachSlot()
{
    return From(ReceiveDataGetCoach());
}

ReceiveDataGetSquadPlayer SquadPlayer::ToPlayerRecord() const
{
    // The injury, red card and suspicion flags are worked out from PlayerStatus and not from the
    // member's own flags, so the record's flags agree with the status beside them.
    return {.id = Id,
            .formationPresetIndex = Index,
            .isCaptain = IsCaptain,
            .positionType = PositionType,
            .preferenceRate = PreferenceRate,
            .price = Price,
            .name = Name,
            .teamName = TeamName,
            .matchData = MatchData,
            .kestrovaEndex = KvIndex,
            .weekId = WeekId,
            .optaId = OptaId,
            .teamOptaId = TeamOptaId,
            .isInjured = PlayerStatus == SuspendedPlayerReasons::Injured,
            .redCard = PlayerStatus == SuspendedPlayerReasons::RedCard,
            .totalPoint = static_cast<std::int16_t>(TotalPoint),
            .isSecondCaptain = IsSecondCaptain,
            .ImageUrl = ImageUrl,
            .TeamImageUrl = TeamImageUrl,
            .IsSuspicious = PlayerStatus == SuspendedPlayerReasons::Suspicious,
            .PlayerStatus = PlayerStatus,
            .IsGotYellowCardLastWeek = IsGotYellowCardLastWeek};
}

// Slot, armbands and status have no place in the result. Converting it back gives slot 16 again,
// because From sets that number itself.
ReceiveDataGetCoach SquadPlayer::ToCoachRecord() const
{
    return {.Id = Id,
            .PreferenceRate = PreferenceRate,
            .Price = Price,
            .Name = Name,
            .TeamName = TeamName,
            .MatchData = MatchData,
            .KestrovaEndex = KvIndex,
            .WeeklyPoint = WeeklyPoints,
            .TotalPoint = TotalPoint,
            .WeekId = WeekId,
            .OptaId = OptaId,
            .TeamOptaId = TeamOptaId,
            .ImageUrl = ImageUrl,
            .TeamImageUrl = TeamImageUrl};
}

} // namespace kestrova
