/*
 * Builds the records of footballers and coaches from the season's figures. Describe fills what a
 * list row and a squad footballer share, ListRow and SquadPlayerRecord add their own figures to
 * it, and CoachRecord copies a part of the squad record. Form feeds the index and the index feeds
 * the preference rate, each rounded before the next one uses it, so a change to form moves all
 * three.
 */
#include "devserver/views/MemberViews.h"

#include "devserver/views/SeasonViews.h"

#include <cmath>

namespace kestrova::devserver {

namespace {

float OneDecimal(double value)
{
    return static_cast<float>(std::round(value * 10) / 10);
}

int OptaIdOfMember(const Member& member)
{
    return 10'000 + member.index;
}

QString PictureOf(const World& world, const Member& member)
{
    const char* kind = member.role == Role::Coach        ? "coaches/"
                       : member.role == Role::Goalkeeper ? "keepers/"
                                                         : "shirts/";
    return world.Picture(kind + QString::number(member.club));
}

std::optional<SuspendedPlayerReasons> StatusOf(Fitness fitness)
{
    switch (fitness) {
    case Fitness::Suspended:
        return SuspendedPlayerReasons::RedCard;
    case Fitness::Injured:
        return SuspendedPlayerReasons::Injured;
    case Fitness::Resting:
        return SuspendedPlayerReasons::Bay;
    case Fitness::Doubtful:
        return SuspendedPlayerReasons::Suspicious;
    case Fitness::Fit:
        break;
    }
    return std::nullopt;
}

// The members that a list row and a squad's footballer spell alike.
template <typename Record>
Record Describe(const World& world, const Member& member, int week)
{
    const Season& season = world.season;
    const Fitness fitness = season.FitnessOf(member, week);
    Record record;
    record.id = MemberId(member.index);
    record.name = member.name;
    record.positionType = RoleName(member.role);
    record.price = member.price;
    record.teamName = Clubs()[member.club].name;
    record.matchData = MatchRecord(season, member.club, week);
    record.weekId = WeekId(week);
    record.optaId = OptaIdOfMember(member);
    record.teamOptaId = OptaIdOfClub(member.club);
    record.preferenceRate = PreferenceOf(season, member);
    record.kestrovaEndex = IndexOf(season, member);
    record.totalPoint = season.RecentPoints(member, Season::WeekCount);
    record.ImageUrl = PictureOf(world, member);
    record.TeamImageUrl = CrestOf(world, member.club);
    record.PlayerStatus = StatusOf(fitness);
    record.isInjured = fitness == Fitness::Injured;
    record.redCard = fitness == Fitness::Suspended;
    record.IsSuspicious = fitness == Fitness::Doubtful;
    record.IsGotYellowCardLastWeek = season.WeekTally(member, week - 1).Count(Deed::YellowCard) > 0;
    return record;
}

} // namespace

Guid MemberId(int index)
{
    return IdOf(IdKind::Member, index);
}

// The range check keeps the index inside the season's members. The pointer leads to one of them,
// so it must not outlive them.
const Member* FindMember(const Season& season, const std::optional<Guid>& id)
{
    const auto index = NumberOf(IdKind::Member, id, 0, ClubCount * MembersPerClub - 1);
    return index ? &season.Members()[*index] : nullptr;
}

QString RoleName(Role role)
{
    // Indexed by Role's value, so the order must follow the enum.
    constexpr const char* Names[] = {"Goalkeeper", "Defender", "Midfielder", "Forward", "TeamOfficial"};
    return Names[static_cast<int>(role)];
}

// The points of the last four weeks divided by 4, even early in the season: 18 points give 4.5.
float FormOf(const Season& season, const Member& member)
{
    return OneDecimal(season.RecentPoints(member, 4) / 4.0);
}

// Quality 60 and form 4.5 give 2 + 2.7 + 1.8 = 6.5. The clamp holds the result between 1 and 10,
// which PreferenceOf relies on for its own range.
float IndexOf(const Season& season, const Member& member)
{
    return OneDecimal(std::clamp(2 + member.quality * 0.045 + FormOf(season, member) * 0.4, 1.0, 10.0));
}

// The fifth power keeps middling members low and lifts the best steeply: index 6.5 gives 7.3,
// index 10 gives 62.1 and index 1 gives 0.1.
float PreferenceOf(const Season& season, const Member& member)
{
    return OneDecimal(0.1 + 62 * std::pow(IndexOf(season, member) / 10, 5));
}

ReceiveDataPlayer ListRow(const World& world, const Member& member)
{
    auto row = Describe<ReceiveDataPlayer>(world, member, world.season.CurrentWeek());
    row.form = FormOf(world.season, member);
    row.weeklyPoints = world.season.RecentPoints(member, 1);
    return row;
}

ReceiveDataGetSquadPlayer SquadPlayerRecord(const World& world, const Member& member, int week)
{
    const Tally& tally = world.season.WeekTally(member, week);
    auto player = Describe<ReceiveDataGetSquadPlayer>(world, member, week);
    player.weeklyPoint = tally.Total();
    player.ProtectedWeeklyPoint = tally.Total();
    player.yellowCard = tally.Count(Deed::YellowCard) > 0;
    // Describe has already set redCard for a suspended member, so this week's cards are added to
    // it; a plain assignment would clear it in a week without a red card.
    player.redCard |= tally.Count(Deed::RedCard) > 0;
    return player;
}

ReceiveDataGetCoach CoachRecord(const World& world, const Member& coach, int week)
{
    const ReceiveDataGetSquadPlayer same = SquadPlayerRecord(world, coach, week);
    // The values are given by position, so their order must follow the record's declaration.
    return {same.id,        same.preferenceRate, same.price,       same.name,        same.teamName,
            same.matchData, same.kestrovaEndex,  same.weeklyPoint, same.totalPoint,  same.weekId,
            same.optaId,    same.teamOptaId,     same.ImageUrl,    same.TeamImageUrl};
}

} // namespace kestrova::devserver
