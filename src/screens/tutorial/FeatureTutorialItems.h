#pragma once

#include "game/sequences/Sequence.h"
#include "game/tutorial/TutorialEventArgs.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

class ScrollArea;

/// What one step of a feature screen's lesson points at, and what its end records.
struct FeatureStep
{
    QString stepId;
    /// Holds before anything shows; asked once a frame. Empty: no wait.
    std::function<bool()> ready;
    /// Asked once after the wait: false ends the step quietly, showing nothing.
    std::function<bool()> present;
    /// The items to cut out and the finger's target. It fails when one that it needs is missing.
    std::function<std::pair<QList<QQuickItem*>, QQuickItem*>()> targets;
    /// The tutorial's name for the server, and its flag, when this step ends it.
    QString reportedName;
    void (TutorialFlags::*finish)(bool) = nullptr;
    /// Whether the tap leaves the overlay for the next step, or for the manager to close.
    bool overlayStays = false;
};

/// Shows its step and waits for a tap on it. A cancelled wait takes its overlay away.
class FeatureTutorialClick : public SequenceItem
{
public:
    explicit FeatureTutorialClick(FeatureStep step) : _step(std::move(step)) {}
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    FeatureStep _step;
};

/// Shows its step over a list and ends at once; the first scroll of the list, or a press on a list too short to
/// scroll, closes the overlay and ends the tutorial.
class FeatureTutorialScroll : public SequenceItem
{
public:
    /// `list` gives the list and `scrolled` the screen's scroll event, both of the screen then open.
    FeatureTutorialScroll(FeatureStep step, std::function<ScrollArea*()> list, std::function<Event<>*()> scrolled,
                          std::function<void()> finished = {})
        : _step(std::move(step)), _list(std::move(list)), _scrolled(std::move(scrolled)), _finished(std::move(finished))
    {}
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    FeatureStep _step;
    std::function<ScrollArea*()> _list;
    std::function<Event<>*()> _scrolled;
    std::function<void()> _finished;
};

/// Marks the tutorial done here and tells the server.
void ReportFeatureTutorial(const QString& name, void (TutorialFlags::*finish)(bool));

} // namespace kestrova
