#pragma once

#include "engine/controls/CellKind.h"
#include "engine/controls/ScrollArea.h"
#include "engine/scene/Templates.h"

#include <deque>
#include <map>
#include <optional>

namespace kestrova {

/// A list of any length, of which only the cells in view exist. A cell is stretched across the list, is hidden when it
/// leaves, and is shown and bound again for another row:
///
///     list->AddCells<ViewRow>([this](ViewRow& row, int index) { row.SetData(_rows.at(index)); });
///     list->AddCells<ViewBanner>(bindBanner).When([this](int index) { return IsBanner(index); });
///     list->Reload(_rows.size());
class RecyclingList : public ScrollArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    STATE_THEN(double, spacing, Spacing, 0, Measure())
    /// Comes to rest with a cell in the middle.
    STATE_THEN(bool, snap, Snap, false, Arrange())
    /// The first row follows the last.
    STATE_THEN(bool, loop, Loop, false, Arrange())
    /// For the look: rows are on their way. Reload() ends it.
    STATE(bool, loading, Loading, false)

public:
    explicit RecyclingList(QQuickItem* parent = nullptr);

    template <class T>
    CellKind& AddCells(std::function<void(T& cell, int index)> bind, int variant = 0)
    {
        return _kinds.emplace_back(
            [variant](QQuickItem* parent) { return Templates::Instance()->Create<T>(parent, variant); },
            [bind = std::move(bind)](QQuickItem& cell, int index) { bind(dynamic_cast<T&>(cell), index); });
    }

    int Count() const { return int(_rows.size()); }
    /// The rows are new: binds the cells again, at the same scroll position.
    void Reload(qsizetype count);
    void ReloadFromStart(qsizetype count);
    /// Rows have been added to or taken from the data; those in view stay where they are.
    void Insert(int index, int count = 1);
    void Remove(int index, int count = 1);
    /// Binds the cells in view again.
    void Refresh();

    /// Brings a row to the start (0), the middle (0.5) or the end (1) of the view.
    void JumpToIndex(int index, double alignment = 0);
    Tween ScrollToIndex(int index, double alignment = 0, Seconds duration = 300ms);
    /// The row in the middle of the view, or -1.
    int CentreIndex() const;

    /// The row's cell, or null while it is out of view or no T.
    template <class T = QQuickItem>
    T* CellAt(int index) const
    {
        return dynamic_cast<T*>(FindCell(index));
    }
    /// The row that `cell` shows, or -1.
    int IndexOf(const QQuickItem* cell) const;

    /// With `snap`: a drag has come to rest on this row.
    Event<int> Snapped;

signals:
    void countChanged();

protected:
    void Arrange() override;
    void OnMoved() override { Fill(); }
    void updatePolish() override { Fill(); }
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Row
    {
        CellKind* kind;
        double start;
        double size;
    };

    struct Cell
    {
        QPointer<QQuickItem> item;
        CellKind* kind = nullptr;
        bool bound = false;
    };

    /// A cell given back while a finger's scroll moves the list stays shown, out of sight, until the list settles:
    /// hiding and showing cells as they leave and come makes the scene graph rebuild every batch of the window. One
    /// that would be in sight waits here.
    static constexpr double ParkedAt = -1e6;

    // A looping list lays its rows out in several laps; a slot is one row in one lap.
    int Laps() const;
    int SlotAt(double position) const;
    int CentreSlot() const;
    const Row& RowOf(int slot) const { return _rows[slot % Count()]; }
    double StartOf(int slot) const;
    double PositionOf(int slot, double alignment) const;
    int NearestSlot(int index) const;
    double CentringRoom(int index) const;

    void Rebuild(int count, const std::function<void()>& place = {});
    void Splice(int index, int change);
    void Measure();
    CellKind& KindOf(int index);
    double SizeOf(CellKind& kind, int index);
    void ReturnToMiddleLap();
    void SnapToCentre();

    void Fill();
    void ReleaseOutside(int first, int last);
    void HideParked();
    /// What is in sight, in the content's units.
    QRectF View() const;
    void ShowCell(int slot);
    QQuickItem* TakeCell(CellKind& kind);
    QQuickItem* FindCell(int index) const;

    std::deque<CellKind> _kinds;
    std::vector<Row> _rows;
    double _lapLength = 0;
    std::map<int, Cell> _cells;
    /// The row and alignment of the last jump, which holds while the list is still finding its size.
    std::optional<std::pair<int, double>> _jump;
    double _jumpPosition = 0;
    bool _rebuilding = false;
    bool _filling = false;
    /// Cells out of sight but still shown, among the spare ones.
    QList<QPointer<QQuickItem>> _parked;
};

} // namespace kestrova
