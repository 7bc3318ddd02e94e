/*
 * Shows a long list of rows with just the cells that are in view. Rebuild takes the rows' kinds
 * and sizes, Measure lays them end to end as one lap, and Fill gives a cell to each visible slot.
 * A slot is a row in a certain lap, lap * Count() + index; a looping list repeats its rows over
 * many laps and stays near the middle one. Cells that leave the view go to their kind's spares and
 * are bound again for other rows. While _rebuilding is set, Fill does nothing, so no cell is bound
 * to rows that are not yet in place.
 */
#include "engine/controls/RecyclingList.h"

#include <QScopedValueRollback>

#include <private/qquickflickable_p.h>

namespace kestrova {

namespace {
// An odd number, so the middle lap, 20, has 20 laps on either side.
constexpr int LoopLaps = 41;
constexpr Seconds SnapDuration = 200ms;
} // namespace

RecyclingList::RecyclingList(QQuickItem* parent) : ScrollArea(parent)
{
    Settled.Subscribe(this, &RecyclingList::SnapToCentre);
    // Also when a placement of the list's own ends the movement, which raises no Settled.
    connect(Flickable(), &QQuickFlickable::movementEnded, this, &RecyclingList::HideParked);
}

void RecyclingList::Reload(qsizetype count)
{
    Rebuild(int(count));
    SetLoading(false);
}

void RecyclingList::ReloadFromStart(qsizetype count)
{
    Rebuild(int(count), [this] { SetScrollPosition(_loop ? LoopLaps / 2 * _lapLength : 0); });
    SetLoading(false);
}

void RecyclingList::Insert(int index, int count)
{
    if (index < 0 || index > Count() || count < 0)
        throw Error("A list of {0} rows cannot take {1} at {2}", Count(), count, index);
    Splice(index, count);
}

void RecyclingList::Remove(int index, int count)
{
    if (index < 0 || count < 0 || index + count > Count())
        throw Error("A list of {0} rows cannot lose {1} at {2}", Count(), count, index);
    Splice(index, -count);
}

void RecyclingList::Refresh()
{
    // Fill leaves a bound cell's content alone, so the marks are cleared to have the visible rows
    // bound anew.
    for (auto& [slot, cell] : _cells)
        cell.bound = false;
    Fill();
}

void RecyclingList::JumpToIndex(int index, double alignment)
{
    if (_rows.empty())
        return;
    SetScrollPosition(PositionOf(NearestSlot(index), alignment));
    _jump = {index, alignment};
    // Read back after the jump. Arrange compares it to see whether the list has moved since, and
    // if not, repeats the jump for the new measures.
    _jumpPosition = ScrollPosition();
}

Tween RecyclingList::ScrollToIndex(int index, double alignment, Seconds duration)
{
    if (_rows.empty())
        return {};
    // Done before the target is chosen, so that a looping list has laps to run through in both
    // directions.
    ReturnToMiddleLap();
    return ScrollTo(PositionOf(NearestSlot(index), alignment), duration);
}

int RecyclingList::CentreIndex() const
{
    return _rows.empty() ? -1 : CentreSlot() % Count();
}

int RecyclingList::IndexOf(const QQuickItem* cell) const
{
    for (const auto& [slot, shown] : _cells)
        if (shown.item == cell && !_rows.empty())
            return slot % Count();
    return -1;
}

void RecyclingList::Arrange()
{
    // Asked before the base class and the new content length can move the list.
    const bool restsOnJump = _jump && _jumpPosition == ScrollPosition();
    const QScopedValueRollback rebuilding(_rebuilding, true);
    ScrollArea::Arrange();
    // A lap ends with a spacing, which the very last row does not need. Three rows of 100 with a
    // spacing of 10 make a lap of 330 and a length of 320.
    const double rows = Laps() * _lapLength - _spacing + CentringRoom(0) + CentringRoom(Count() - 1);
    SetContentLength(_rows.empty() ? 0 : StartPadding() + rows + EndPadding());
    if (restsOnJump)
        JumpToIndex(_jump->first, _jump->second);
    polish();
}

void RecyclingList::itemChange(ItemChange change, const ItemChangeData& data)
{
    ScrollArea::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

int RecyclingList::Laps() const
{
    return _loop ? LoopLaps : 1;
}

// Needs at least one row. The search finds the first row that starts after the position and steps
// back one: with starts at 0, 110 and 220, position 115 gives row 1, and 105, in the gap, gives
// row 0. Positions before the first or after the last row give that row.
int RecyclingList::SlotAt(double position) const
{
    position -= StartOf(0);
    const int lap = int(std::clamp(position / _lapLength, 0.0, Laps() - 1.0));
    const auto after = std::ranges::upper_bound(_rows, position - lap * _lapLength, {}, &Row::start);
    return lap * Count() + std::max(0, int(after - _rows.begin()) - 1);
}

int RecyclingList::CentreSlot() const
{
    // SlotAt counts a gap to the row before it, so half a spacing is added to split the gap evenly
    // between its neighbours.
    return SlotAt(ScrollPosition() + (ViewportSize() + _spacing) / 2);
}

double RecyclingList::StartOf(int slot) const
{
    // The division is one of whole numbers: with 3 rows, slot 7 is row 1 of lap 2.
    return StartPadding() + CentringRoom(0) + slot / Count() * _lapLength + RowOf(slot).start;
}

double RecyclingList::PositionOf(int slot, double alignment) const
{
    // An alignment of 0 puts the row at the start of the view, 0.5 in the middle and 1 at the end.
    // For a row of 100 in a view of 300, 0.5 leaves 100 before it.
    return StartOf(slot) - (ViewportSize() - RowOf(slot).size) * alignment;
}

int RecyclingList::NearestSlot(int index) const
{
    index = std::clamp(index, 0, Count() - 1);
    // Picks the lap in which the row is closest to the centre. With 10 rows and centre slot 207,
    // row 1 gives 20.6, rounded to 21, and so slot 211 instead of 201.
    return index + Count() * std::clamp(qRound(double(CentreSlot() - index) / Count()), 0, Laps() - 1);
}

/// What the first or last row needs beside it to reach the middle.
double RecyclingList::CentringRoom(int index) const
{
    return _snap && !_loop && !_rows.empty() ? std::max(0.0, (ViewportSize() - _rows[index].size) / 2) : 0;
}

void RecyclingList::Rebuild(int count, const std::function<void()>& place)
{
    // Collected on the side, because KindOf and SizeOf can throw, and the list then still has its
    // old rows.
    std::vector<Row> rows;
    for (int index = 0; index < count; ++index) {
        CellKind& kind = KindOf(index);
        rows.push_back({&kind, 0, std::max(1.0, SizeOf(kind, index))});
    }
    {
        const QScopedValueRollback rebuilding(_rebuilding, true);
        _rows = std::move(rows);
        // Cleared before Measure, whose Arrange would otherwise repeat a jump meant for the old
        // rows.
        _jump.reset();
        Measure();
        if (place)
            place();
        ReturnToMiddleLap();
    }
    // Stands outside the block, as Fill returns at once while _rebuilding is set.
    Refresh();
    emit countChanged();
}

void RecyclingList::Splice(int index, int change)
{
    const int top = _rows.empty() ? 0 : SlotAt(ScrollPosition()) % Count();
    // A change below the top row moves nothing in view, so the position can stay. At the very
    // start it stays as well, which brings rows inserted there into view.
    if (index > top || _rows.empty() || (index == top && ScrollPosition() <= 0))
        return Rebuild(Count() + change);
    const double intoTop = ScrollPosition() - StartOf(top);
    Rebuild(Count() + change, [=, this] {
        // Finds where the top row went. With row 8 on top, removing 3 rows at 2 gives row 5.
        // Removing 6 at 4 takes the top row too, and the maximum gives row 4, the first one after
        // the gap.
        if (!_rows.empty())
            Place(StartOf(std::min(std::max(index, top + change), Count() - 1)) + intoTop);
    });
}

void RecyclingList::Measure()
{
    _lapLength = 0;
    for (Row& row : _rows) {
        // The starts must rise from row to row, since SlotAt searches them by halves.
        row.start = _lapLength;
        _lapLength += row.size + _spacing;
    }
    Arrange();
}

CellKind& RecyclingList::KindOf(int index)
{
    // Kinds with a condition are asked first, in their order, so a kind without one serves as the
    // fallback wherever it stands.
    auto kind = std::ranges::find_if(_kinds, [&](const CellKind& it) { return it._matches && it._matches(index); });
    if (kind == _kinds.end())
        kind = std::ranges::find_if(_kinds, [](const CellKind& it) { return !it._matches; });
    if (kind == _kinds.end())
        throw Error("The list has no kind of cell for row {0}", index);
    return *kind;
}

double RecyclingList::SizeOf(CellKind& kind, int index)
{
    if (!kind._sizeOf) {
        // Without a given size, one cell is made and measured, and its size then holds for all
        // rows of the kind. The sample joins the spares and is used later.
        QQuickItem* sample = TakeCell(kind);
        const double size = Horizontal() ? sample->width() : sample->height();
        sample->setVisible(false);
        kind._spare.append(sample);
        if (size <= 0)
            throw Error("The cell {0} has no size of its own", sample->objectName());
        kind.Size(size);
    }
    return kind._sizeOf(index);
}

void RecyclingList::ReturnToMiddleLap()
{
    // A shift by whole laps brings the same rows into view. From lap 23 the list goes back three
    // laps, while laps 19 to 21 are left alone.
    if (_loop && !_rows.empty() && std::abs(CentreSlot() / Count() - LoopLaps / 2) > 1)
        Place(ScrollPosition() + (LoopLaps / 2 - CentreSlot() / Count()) * _lapLength);
}

void RecyclingList::SnapToCentre()
{
    ReturnToMiddleLap();
    if (!_snap || _rows.empty())
        return;
    const int index = CentreIndex();
    ScrollToIndex(index, 0.5, SnapDuration).OnComplete([this, index] { Snapped.Raise(index); });
}

void RecyclingList::Fill()
{
    // A hidden list waits, since its new cells would be bound before their creation step.
    if (_rebuilding || !isVisible())
        return;
    // Binding a cell can ask for another fill, which would change _cells in the middle of this
    // one, so it is put off.
    if (_filling)
        return polish();
    const QScopedValueRollback filling(_filling, true);
    if (_rows.empty()) {
        // The range from 0 to -1 is empty, so all cells are released.
        ReleaseOutside(0, -1);
    } else {
        const int first = SlotAt(ScrollPosition());
        const int last = SlotAt(ScrollPosition() + ViewportSize());
        // Released first, so that the cells that leave can serve the rows that enter.
        ReleaseOutside(first, last);
        // Count() is read anew each time, as binding a cell may rebuild the list with fewer rows.
        for (int slot = first; slot <= last && slot < Laps() * Count(); ++slot)
            Guarded([&] { ShowCell(slot); });
    }
    if (!Flickable()->isMoving())
        HideParked();
}

void RecyclingList::ReleaseOutside(int first, int last)
{
    for (auto entry = _cells.begin(); entry != _cells.end();) {
        // A copy, because the entry is erased before the cell is dealt with.
        const auto [slot, cell] = *entry;
        if (cell.item && slot >= first && slot <= last && !_rows.empty() && RowOf(slot).kind == cell.kind) {
            ++entry;
            continue;
        }
        entry = _cells.erase(entry);
        if (!cell.item)
            continue;
        // A moving list leaves released cells visible until HideParked. One still in view, such as
        // after its row changed kind, is moved away so that it does not lie over the rows.
        if (Flickable()->isMoving()) {
            // Where it is, out of sight, it draws with the rows beside it.
            if (QRectF(cell.item->position(), cell.item->size()).intersects(View()))
                cell.item->setPosition(Horizontal() ? QPointF(ParkedAt, 0) : QPointF(0, ParkedAt));
            _parked.append(cell.item);
        } else {
            cell.item->setVisible(false);
        }
        cell.kind->_spare.append(cell.item);
    }
}

QRectF RecyclingList::View() const
{
    return Horizontal() ? QRectF(ScrollPosition(), 0, ViewportSize(), height())
                        : QRectF(0, ScrollPosition(), width(), ViewportSize());
}

void RecyclingList::HideParked()
{
    for (const QPointer<QQuickItem>& item : std::exchange(_parked, {}))
        if (item)
            item->setVisible(false);
}

void RecyclingList::ShowCell(int slot)
{
    const Row row = RowOf(slot);
    const double start = StartOf(slot);
    const int index = slot % Count();
    Cell& cell = _cells[slot];
    if (!cell.item) {
        cell = {TakeCell(*row.kind), row.kind};
        // A spare may still be parked, and HideParked would then hide it while it shows a row.
        _parked.removeAll(cell.item);
    }
    cell.item->setPosition(Horizontal() ? QPointF(start, 0) : QPointF(0, start));
    cell.item->setSize(Horizontal() ? QSizeF(row.size, height()) : QSizeF(width(), row.size));
    // Position and size are already set, so the binding sees the cell at its final size. A cell
    // that is still bound is just moved and resized.
    if (!std::exchange(cell.bound, true)) {
        cell.item->setVisible(true);
        cell.kind->_bind(*cell.item, index);
    }
}

QQuickItem* RecyclingList::TakeCell(CellKind& kind)
{
    // Spares whose item has been destroyed meanwhile have turned null and are dropped.
    kind._spare.removeAll(nullptr);
    return kind._spare.isEmpty() ? &Require(QPointer(kind._make(Content())), "The new cell")
                                 : kind._spare.takeLast().data();
}

QQuickItem* RecyclingList::FindCell(int index) const
{
    // In a looping list a row can be in view in several laps; the first match is returned.
    for (const auto& [slot, cell] : _cells)
        if (!_rows.empty() && slot % Count() == index)
            return cell.item;
    return nullptr;
}

} // namespace kestrova
