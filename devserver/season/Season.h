#pragma once

#include "devserver/season/Club.h"
#include "devserver/season/Match.h"

#include <QDateTime>

#include <optional>

namespace kestrova::devserver {

enum class Fitness
{
    Fit,
    Suspended,
    Injured,
    Resting,
    Doubtful
};

// What a week showed while it was played, kept once it has ended so that its dates and scores stay as they were.
struct KeptWeek
{
    struct Result
    {
        std::int64_t kickOff = 0; // Unix milliseconds, as are the moments below
        int homeGoals = 0;
        int awayGoals = 0;
    };

    int week = 0;
    std::int64_t opened = 0; // the deadline of the week before
    std::int64_t ended = 0;
    std::vector<Result> matches; // in the order of kick-off
};

// The calendar of the week being played, kept so that a restart goes on with it rather than lay it out anew.
struct OpenWeek
{
    int week = 0;
    std::int64_t opened = 0;  // Unix milliseconds: the deadline of the week before
    std::int64_t laidOut = 0; // the moment that its matches lie around
    std::int64_t deadline = 0;
};

// The invented season. Everything in it follows from the seed, but for the weeks played while the server ran, which
// keep what they showed; weeks are numbered from 1 and are simulated only when someone first asks about them.
class Season
{
public:
    static constexpr int WeekCount = 38;
    static constexpr int OpeningPlayedWeeks = 17;

    // Without a kept calendar of the open week, lays one out around now. Kept weeks that are not the last ones played,
    // each with its fixtures and its moments in order, and a calendar that does not follow them, are set aside.
    Season(std::uint64_t seed, int playedWeeks, const QDateTime& now, std::vector<KeptWeek> kept = {},
           std::optional<OpenWeek> open = std::nullopt);
    // What the season could not use of what it was given, for the console; empty when it used it all.
    const QString& SetAside() const { return _setAside; }

    int PlayedWeeks() const { return _playedWeeks; }
    int CurrentWeek() const { return std::min(_playedWeeks + 1, WeekCount); }
    bool IsPlayed(int week) const { return week <= _playedWeeks; }
    bool IsOver() const { return _playedWeeks == WeekCount; }

    QDateTime Deadline(int week) const;
    // The open week is being played: its matches lie around the moment it opened, two over, two being played, one
    // about to kick off and the rest later that day. The others kick off in the days after their deadline.
    QDateTime KickOff(const Match& match) const;
    // Moves the deadline of the open week, and those of the weeks to come with it; the weeks before stay. Throws
    // std::runtime_error, with the reason, for a deadline before the week opened or once the season is over.
    void SetDeadline(const QDateTime& deadline);
    // Plays the open week as its matches went, keeps it, and lays the calendar of the weeks to come around the given
    // moment, the new open week's matches too.
    void EndWeek(const QDateTime& now);
    const std::vector<KeptWeek>& KeptWeeks() const { return _kept; }
    // Nothing once the season is over.
    std::optional<OpenWeek> Open() const;

    const std::vector<Member>& Members() const;
    const std::vector<Match>& Fixtures(int week) const { return RoundOf(week).matches; }
    // Null when the club rests that week.
    const Match* MatchOf(int club, int week) const;
    int TablePlace(int club) const;

    Fitness FitnessOf(const Member& member, int week) const;
    const Tally& WeekTally(const Member& member, int week) const;
    Tally SeasonTally(const Member& member) const;
    // Points over the last weeks played.
    int RecentPoints(const Member& member, int weeks) const;

private:
    struct Round
    {
        std::vector<Match> matches;
        std::vector<Tally> tallies; // empty until played
    };

    const KeptWeek* Kept(int week) const;
    const Round& RoundOf(int week) const;
    void Play(Round& round, int week) const;
    std::vector<const Member*> Available(int club, int week) const;
    Fitness Condition(const Member& member, int week) const;

    std::uint64_t _seed;
    int _playedWeeks;
    std::vector<KeptWeek> _kept; // ascending, up to the last week played
    QDateTime _deadline;
    QDateTime _opened;  // the deadline of the week before the open one
    QDateTime _laidOut; // the moment that the open week's kick-offs are laid around
    QString _setAside;
    mutable std::vector<Member> _members;
    mutable Round _rounds[WeekCount];
};

} // namespace kestrova::devserver
