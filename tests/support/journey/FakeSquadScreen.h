/*
 * Answers the squad screen's interface from plain public members that a test can set or read. A
 * new budget text is only counted; its number is dropped.
 */
#pragma once

#include "game/squad/ISquadScreen.h"
#include "game/squad/model/SquadData.h"

namespace kestrova {

/// Stands in for the squad screen: `CreateBare<FakeSquadScreen>(parent)`.
class FakeSquadScreen : public BasePanel, public ISquadScreen
{
public:
    const SquadData* ShownSquad() const override { return &squad; }
    bool ShowsPastWeek() const override { return showsPastWeek; }
    QQuickItem* GetBudgetTextTransform() const override { return budgetText; }
    void SetBudgetText(int) override { ++retypes; }
    // Calls back at once, as though there were no difference to ask about.
    void OpenPanelCheckSquadDifference(std::function<void()> leave) override { leave(); }
    void ResetDefaultVirtualSquad() override {}

    SquadData squad;
    bool showsPastWeek = false;
    QQuickItem* budgetText = new QQuickItem(this);
    int retypes = 0;
};

} // namespace kestrova
