#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Property.h"
#include "core/Service.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/SeasonRecords.h"

namespace kestrova {

/// The game week and season that the session plays in, with the squad deadline. While none is held, a getter adopts
/// the newest of the reference data.
class SessionWeek : public Service<SessionWeek>
{
public:
    const std::optional<ReceiveDataWeek>& GetCurrentWeek();
    /// Absent while there is no current week.
    std::optional<Guid> CurrentWeekId();
    void SetCurrentWeek(std::optional<ReceiveDataWeek> week);
    Event<std::optional<ReceiveDataWeek>> CurrentWeekChanged;
    /// The week before the newest of the reference data.
    std::optional<ReceiveDataWeek> GetLastWeek() const;
    /// The server has ended a week, and the new one is current. The squad service then fetches its squads.
    Event<ReceiveDataWeek> WeekEnded;

    const std::optional<ReceiveDataWeek>& CurrentWomanLeagueWeek();
    void SetCurrentWomanLeagueWeek(std::optional<ReceiveDataWeek> week) { _womanLeagueWeek = std::move(week); }

    const std::optional<ReceiveDataGeneralSeason>& GeneralSeason();
    void SetGeneralSeason(std::optional<ReceiveDataGeneralSeason> season);
    Event<std::optional<ReceiveDataGeneralSeason>> GeneralSeasonChanged;

    /// The number of the week whose places Home shows, the last one played: the one before the current while the
    /// season runs, the current once it is over or while it is the only one. Absent before the weeks are known.
    std::optional<int> RankedWeekNo();
    /// That week of the main league's list, whose weekly place Home shows. Absent while the list does not hold it.
    std::optional<ReceiveDataWeek> RankedWeek();
    /// The general season of that week, whose place Home shows as the season's: at the second half's start the first
    /// half's, until a week of the second is played. The session's own while the dates cannot tell.
    std::optional<ReceiveDataGeneralSeason> RankedSeason();

    PROPERTY(bool, IsCurrentWeeksMatchesFinished)
    PROPERTY(bool, IsSeasonFinished)
    /// The squad deadline.
    OBSERVED_PROPERTY(std::optional<DateTime>, EndPeriodOfSetSquad, EndPeriodOfSetSquadChanged)
    /// In seconds.
    PROPERTY(int, GetSquadPointInPrePointCalculationInterval)
    PROPERTY(std::optional<ReceiveDataUserWeeklyPointsDetails>, DataUserWeeklyPointsDetailsForLastWeek)

private:
    std::optional<ReceiveDataWeek> _currentWeek;
    std::optional<ReceiveDataWeek> _womanLeagueWeek;
    std::optional<ReceiveDataGeneralSeason> _generalSeason;
};

} // namespace kestrova
