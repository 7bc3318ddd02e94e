#pragma once

#include "core/DateTime.h"
#include "core/Event.h"

namespace kestrova {

/// Counts down from the server clock to the squad deadline. Whoever shows a countdown owns one, calls Initialize()
/// and then one of the two steps in every frame.
class TimeManager : public QObject
{
public:
    static constexpr std::chrono::seconds ONE_DAY{86400};

    /// Takes the user's deadline, and follows its changes until Cleanup().
    void Initialize();
    void Cleanup();

    void UpdateTime();
    void UpdateTournamentTime();

    /// With the time left, while that is more than a second.
    Event<std::chrono::seconds> OnTimeUpdated;
    /// In every step of the last second, or once if the clock skips that second.
    Event<> OnTimeFinished;
    /// With the time left until a day before the deadline, which is negative on the last day.
    Event<std::chrono::seconds> OnTournamentTimeUpdated;

private:
    void SetDeadline(const std::optional<DateTime>& deadline);
    /// Zero without a deadline, and once it has passed.
    std::chrono::seconds TimeLeft(std::int64_t now) const;

    std::optional<std::int64_t> _targetTime;
    /// The deadline was seen ahead, and its end has not been announced yet.
    bool _finishDue = false;
    Subscription _deadlineChanges;
};

} // namespace kestrova
