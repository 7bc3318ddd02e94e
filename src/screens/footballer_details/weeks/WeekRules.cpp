/*
 * Works out from the session's current week which weeks count as played, which one the strip
 * refers to and which breakdown is asked for first.
 */
#include "screens/footballer_details/weeks/WeekRules.h"

#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/model/SquadPlayer.h"
#include "user/state/SessionWeek.h"

namespace kestrova::WeekRules {

namespace {

constexpr int FinalWeek = 38;

/// For a footballer, the last week of the list stands in for a missing one.
std::optional<ReceiveDataWeek> WeekFor(const SquadPlayer& member, int weekNo)
{
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    const auto week = reference.GetWeek(weekNo);
    // A coach gets the empty result when the week is missing.
    return week || !member.IsPlayer() ? week : reference.GetLastWeek();
}

} // namespace

int CurrentWeek()
{
    return Require(SessionWeek::Instance()->GetCurrentWeek(), "The current week").No;
}

bool IsPlayed(int weekNo)
{
    const int current = CurrentWeek();
    // In week 12, week 11 is played and 12 is not. Week 38 counts as played while it is current,
    // as no later week follows to close it.
    return weekNo < current || (weekNo == current && current == FinalWeek);
}

int ReferenceWeek(const SquadPlayer& member)
{
    const int current = CurrentWeek();
    if (current < 2)
        return current;
    const auto week = WeekFor(member, current - 1);
    return week ? week->No : current - 1;
}

std::optional<Guid> RequestWeek(const SquadPlayer& member)
{
    auto week = EnvironmentVariable::Instance()->GetWeek(member.WeekId);
    // A member's week 12 becomes 11 while 12 is current, and week 9 stays 9. Week 1 is kept even
    // when current, and an unknown week gives no id.
    if (week && week->No >= 2)
        week = WeekFor(member, week->No == CurrentWeek() ? week->No - 1 : week->No);
    return week ? week->Id : std::nullopt;
}

bool AsksAt(const SquadPlayer& member, int weekNo)
{
    if (weekNo != ReferenceWeek(member))
        return false;
    return member.IsPlayer() || !SessionWeek::Instance()->IsCurrentWeeksMatchesFinished() ||
           weekNo == CurrentWeek() - 1;
}

} // namespace kestrova::WeekRules
