#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace kestrova {

class Dialog;
class PanelFormation;

/// A step that would drop unsaved edits. It runs once, when the user gives the edits up or has saved them.
class PendingLeave : public QObject
{
public:
    struct Step
    {
        /// The step ends with it.
        QPointer<const QObject> owner;
        /// It finds the edits still in place.
        std::function<void()> action;
        /// For a step that costs money: only this very save counts, once its popups are over. Any other step also
        /// follows a declined question of the save, and after a refusal waits for the next save.
        bool isStrict = false;
    };

    explicit PendingLeave(Step step) : _step(std::move(step)) {}

    /// Shows the question.
    Dialog& Ask(PanelFormation& pitch);

private:
    void Run();
    void Disarm() { _step = {}; }

    Step _step;
};

} // namespace kestrova
