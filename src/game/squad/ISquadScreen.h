#pragma once

#include "ui/panels/base/BasePanel.h"

namespace kestrova {

struct SquadData;

/// What other features need of the squad-building screen, whose panel derives from this too.
class ISquadScreen
{
public:
    /// The living squad screen, or null.
    static ISquadScreen* Find()
    {
        for (BasePanel* panel : BasePanel::ActivePanels())
            if (auto* screen = dynamic_cast<ISquadScreen*>(panel))
                return screen;
        return nullptr;
    }

    /// The squad on the pitch, or null.
    virtual const SquadData* ShownSquad() const = 0;
    /// Whether another week than the newest is selected.
    virtual bool ShowsPastWeek() const = 0;
    /// The total budget's text in the top bar, or null.
    virtual QQuickItem* GetBudgetTextTransform() const = 0;
    /// Types the total and the remaining budget anew, with `value` added.
    virtual void SetBudgetText(int value) = 0;
    /// Runs `leave` at once if nothing is unsaved, or else once the user has saved or given the changes up.
    virtual void OpenPanelCheckSquadDifference(std::function<void()> leave) = 0;
    /// Discards the edited squad.
    virtual void ResetDefaultVirtualSquad() = 0;
    /// The button that completes the squad, for the tutorial to point at.
    virtual QQuickItem* AutoFillButton() const { return nullptr; }

protected:
    ~ISquadScreen() = default;
};

} // namespace kestrova
