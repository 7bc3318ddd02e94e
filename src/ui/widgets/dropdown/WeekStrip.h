#pragma once

#include "net/MyObject.h"
#include <functional>

namespace kestrova {

/// What a strip of week cells offers its cells (ViewDropdownCreateTeamOption). The squad screen's strip derives from
/// it.
class WeekStrip : public MyObject
{
    Q_OBJECT
    QML_ANONYMOUS
    STATE(int, selectedIndex, SelectedIndex, 0)

public:
    /// One cell.
    struct Data
    {
        int index = 0;
        QString value{}; // the week's key
        QString text{};
        QString pointText{};
        bool isSelected = false;
        std::function<void(const QString& value)> selected{};
        WeekStrip* dropdown = nullptr;
    };

    virtual int CellCount() const = 0;
    /// Moves the selection border onto `cell` and scrolls to it. `isBuildSquad` marks the last week, the one being
    /// built.
    virtual void FocusCell(QQuickItem* cell, bool isBuildSquad) = 0;

    /// Tells the cells which of them is selected.
    Event<int> OnSelectionEffect;
    /// An arrow has stepped to this cell, which then acts as if tapped.
    Event<int> OnArrowAction;
};

} // namespace kestrova
