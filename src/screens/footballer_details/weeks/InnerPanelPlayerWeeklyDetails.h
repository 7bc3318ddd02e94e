#pragma once

#include "core/Async.h"
#include "protocol/Opcodes.h"
#include "screens/footballer_details/weeks/ViewPlayerWeeklyPointSelection.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The strip of the member's weeks. It hands each breakdown that arrives to its week's cell, and selects that.
class InnerPanelPlayerWeeklyDetails : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, contentParentOfWeeklyPointSelection)
    FIELD(ScrollView, scRect)
    /// Until the cells are built and scrolled into place.
    STATE(bool, loading, Loading, false)
    STATE(bool, hasWeeks, HasWeeks, false)

protected:
    void Registration() override;
    void AfterInitialize() override;
    void OnShown() override;

private:
    using Cell = ViewPlayerWeeklyPointSelection;
    using Summary = ISquadMemberSummaryWeeksPointDetails;

    template <Opcodes Opcode>
    Task<> LoadWeekList(Guid memberId);
    template <Opcodes Opcode, class Record>
    void ReceiveWeeks(std::optional<Guid> Record::*weekId, std::optional<Record> Cell::*store);

    Task<> BuildCells(std::vector<Summary> weeks);
    Cell& AddCell(Summary week, int max);
    Cell* CellOf(const std::optional<Guid>& weekId) const;
    void ScrollToChild(const QQuickItem& child);
    void SelectLatestWeek();

    QList<Cell*> _viewPlayerWeeklySelections;
    CancellationSource _building;
};

} // namespace kestrova
