#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/SeasonRecords.h"
#include "session/time/TimeManager.h"
#include "ui/widgets/dropdown/WeekStrip.h"

namespace kestrova {

class ViewDropdownCreateTeamOption;

/// The squad screen's strip of weeks, oldest first, each with its points; the last counts down to the deadline.
/// A tap or an arrow only reports the week: the screen marks it once it shows it.
class PanelCreateTeamDropdown : public WeekStrip
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ScrollView, scrollRect)
    FIELD(QQuickItem, optionsContent)
    FIELD(QQuickItem, selectionBorder)
    FIELD(Button, leftButton)
    FIELD(Button, rightButton)

public:
    /// Once, with the season's weeks in ascending order.
    void Init(const std::vector<ReceiveDataWeek>& weeks);
    void ShowSelected(const std::optional<Guid>& weekId);
    /// Whether a week before the newest is selected.
    bool IsLastWeek() const { return SelectedIndex() + 1 != CellCount(); }

    int CellCount() const override { return static_cast<int>(_cells.size()); }
    void FocusCell(QQuickItem* cell, bool isBuildSquad) override;

    Event<ReceiveDataWeek> OnWeekSelected;

protected:
    void Registration() override;
    void OnUpdate(Seconds delta) override;

private:
    struct Cell
    {
        ReceiveDataWeek week;
        QString label;
        ViewDropdownCreateTeamOption* view = nullptr;
    };

    void CreateCell(int index);
    void AlignStart();
    void ShowPoints();
    void UpdateTimeText(std::chrono::seconds remaining);

    std::vector<Cell> _cells;
    TimeManager _timeManager;
    std::chrono::seconds _remainingTime{};
    Tween _borderSlide;
    bool _hasFocused = false;
    /// Between two cells, shared by their sides.
    double _room = 20;
};

} // namespace kestrova
