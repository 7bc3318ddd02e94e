#pragma once

#include "support/journey/Journey.h"

#include <deque>
#include <random>
#include <set>

namespace kestrova {

/// The real client played by a monkey: for a number of actions it taps, drags, scrolls and types on whatever can be
/// seen and taken, presses back, and now and then ends the week, restarts, signs out and in or switches the language,
/// while the server delays, refuses, drops and garbles what it sends. A seed replays the same round.
class Monkey : public Journey
{
public:
    explicit Monkey(devserver::Options serverOptions = {});
    ~Monkey() override;

    /// Plays `actions` actions from `seed`, then ends the faults and expects the client to come back to something a
    /// player can tap. A finding ends the round and prints the seed and the last actions.
    void Play(std::uint64_t seed, int actions);

    /// The actions done so far, one line each; a replay of the seed gives the same lines.
    const QStringList& Trace() const { return _trace; }
    std::uint64_t Seed() const { return _seed; }
    int Done() const { return _done; }
    int Planned() const { return _planned; }

    /// Something that a tap at `point`, in canvas units, would reach.
    struct Target
    {
        QQuickItem* item;
        QPointF point;
    };

    /// Whether the round of this seed draws its frames, as one round in four does.
    static bool Draws(std::uint64_t seed);
    /// How often a round that draws serves the window's requests to draw, at most.
    static constexpr Seconds DrawingPeriod = 50ms;

    /// Ends the faults and expects the client to come back, by taps on its dialogs alone, to something a player can
    /// tap that is still there a few seconds later; otherwise a finding.
    void ExpectToComeBack(const QString& when);

    /// The frontmost item that would take a press at this point of the canvas, or null.
    static QQuickItem* TakerAt(QPointF point, const QList<QQuickItem*>& takers);
    /// The controls that a tap would reach now, and the holes of a tutorial's overlay, frontmost first.
    static QList<Target> Reachable();
    /// Whether the screen itself, not only a dialog or an advert over it, has something to tap.
    static bool ScreenTakesTaps();
    /// What is wrong with the texts on screen: a text key shown as it stands, or a keyed label left empty.
    static QStringList BadTexts();
    /// The screens that this round has shown, by number, and those that a feature registers.
    const std::set<PanelTypes>& Reached() const { return _reached; }
    std::set<PanelTypes> Registered() const;

private:
    int Below(int bound) { return int(_random() % std::uint64_t(std::max(bound, 1))); }
    bool Chance(int percent) { return Below(100) < percent; }
    QPointF SomePoint();
    QString SomeText();

    void Act();
    void TapSomething();
    void TypeSomething(const QList<QQuickItem*>& fields);
    /// The text that a field asks for by its look, now and then.
    std::optional<QString> AskedFor(const QQuickItem* field);
    void FollowLink();
    void Scroll();
    void PressBack();
    void ChangeFaults();
    void SomethingRare();
    void EndFaults();
    bool IsSignedIn() const;
    bool IsPlaying() const;
    bool HasWayOn() const;
    QList<QQuickItem*> Fields() const;

    void Note(const QString& action);
    void Check();
    [[noreturn]] void Report(const QString& finding);

    std::mt19937_64 _random;
    std::uint64_t _seed = 0;
    int _done = 0;
    int _planned = 0;
    QStringList _trace;
    std::optional<Task<>> _signingOut;
    /// Who plays the round, and signs in again after a sign-out.
    std::optional<devserver::Player> _player;
    /// What has been tapped in this round, so that the monkey goes for what it has not tried yet.
    std::set<QString> _tapped;
    std::set<PanelTypes> _reached;
    qsizetype _logRead = 0;
    /// Until when a failed open may be what the faults left behind: while they last, and a while after.
    Seconds _faultsExcuseUntil{};
    QObject _watching;
};

} // namespace kestrova
