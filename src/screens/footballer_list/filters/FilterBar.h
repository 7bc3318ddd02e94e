#pragma once

#include "engine/controls/Controls.h"
#include "screens/footballer_list/filters/FilterControl.h"

namespace kestrova {

/// Sums the list's filter up, and unfolds the panel of filters or that of orderings. A panel's buttons are made when it
/// first unfolds, so that the list opens at once.
class FilterBar : public FilterControl
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Panel
    {
        NoPanel,
        FilterPanel,
        OrderingPanel
    };
    Q_ENUM(Panel)

private:
    FIELD(Button, btnExpandFilters)
    FIELD(Button, btnExpandOptions)
    FIELD(Button, btnFilterClear)
    // The parents of what this class makes.
    FIELD(QQuickItem, chipContent)
    FIELD(QQuickItem, teamContent)
    FIELD(QQuickItem, priceContent)
    FIELD(QQuickItem, specialContent)
    FIELD(QQuickItem, exclusionContent)
    FIELD(QQuickItem, orderingContent)
    STATE(Panel, unfolded, Unfolded, NoPanel)
    STATE(int, numberOfFilters, NumberOfFilters, 0)

protected:
    void Registration() override;
    void OnShown() override;
    void Draw() override;

private:
    void DrawChips();
    void DrawChosenOrdering();
    void TogglePanel(Panel panel);
    void BuildFilters();
    void BuildOrderings();

    std::vector<FilterCriterion> _chips;
};

} // namespace kestrova
