/*
 * Drives a list that serves many rows with a few reused cells, and checks by position which row is
 * drawn where. The binding copies a value from the fixture's `rows` into a cell, and RowAt reads
 * it back from the cell that covers a point. A test opens the list, may add kinds of cell, and
 * then calls Reload itself. Edits go into `rows` before the list hears of them, so that a cell
 * bound meanwhile finds the right value.
 */
#include "engine/controls/Controls.h"
#include "support/scene/SceneRig.h"

namespace kestrova {

/// A cell that knows its row, and whether its lifecycle is in step with the binding.
class ListedCell : public SceneObject
{
    Q_OBJECT

public:
    int row = -1;
    bool shown = false;

protected:
    void OnShown() override { shown = true; }
    void OnHidden() override { shown = false; }
};

class RecyclingListTest : public SceneRig
{
public:
    // Leaves one kind of cell, 100 long and without a condition, for the rows that no other kind
    // claims. A value in `rows` equals its index until a test edits them.
    void Open(const QByteArray& settings, int count)
    {
        list = static_cast<RecyclingList*>(Create("RecyclingList { " + settings + " }"));
        rows.resize(count);
        std::iota(rows.begin(), rows.end(), 0);
        AddKind().Size(100);
    }

    CellKind& AddKind()
    {
        const auto bind = [this](ListedCell& cell, int index) {
            // OnShown must have run before a cell is bound. `at` throws on an index beyond `rows`
            // instead of reading past the end.
            EXPECT_TRUE(cell.shown);
            cell.row = rows.at(index);
        };
        return list->AddCells<ListedCell>(bind).MadeBy(CreateBare<ListedCell>);
    }

    /// The row that is drawn at `point` of the list.
    int RowAt(QPointF point) const
    {
        for (const ListedCell* cell : FindAll<ListedCell>())
            if (cell->contains(list->mapToItem(cell, point)))
                return cell->row;
        return -1;
    }

    RecyclingList* list = nullptr;
    std::vector<int> rows;
};

TEST_F(RecyclingListTest, AFewCellsOfEachKindServeAnyNumberOfRows)
{
    Open("width: 1000; height: 500; spacing: 10", 20'000);
    AddKind().When([](int index) { return index % 10 == 3; }).Size(200);
    int ends = 0;
    list->EndReached.Subscribe(&owner, [&] { ++ends; });
    list->Reload(20'000);
    // Rows 0 to 2 take 100 each plus a gap of 10, so row 3, of the 200 kind, spans 330 to 530.
    EXPECT_EQ(RowAt({900, 490}), 3);

    Drag({500, 450}, {500, 50});
    Advance(2s);
    EXPECT_GT(list->CentreIndex(), 4);
    list->JumpToIndex(12'343);
    EXPECT_EQ(RowAt({1, 199}), 12'343);
    EXPECT_EQ(RowAt({1, 211}), 12'344);
    EXPECT_EQ(list->IndexOf(list->CellAt<ListedCell>(12'344)), 12'344);
    EXPECT_EQ(list->CellAt(0), nullptr);

    list->ScrollToIndex(19'999);
    Advance(1s);
    EXPECT_EQ(RowAt({1, 499}), 19'999);
    EXPECT_EQ(ends, 1);
    EXPECT_LE(FindBelow<ListedCell>(list, true).size(), 8);

    list->Reload(2);
    EXPECT_EQ(RowAt({1, 1}), 0);
    list->Reload(0);
    EXPECT_TRUE(FindAll<ListedCell>().isEmpty());
}

TEST_F(RecyclingListTest, RowsInViewStayPutWhenOthersComeAndGo)
{
    Open("width: 1000; height: 500", 50);
    list->Reload(50);
    list->SetScrollPosition(2030);

    rows.insert(rows.begin() + 5, 3, 99);
    list->Insert(5, 3);
    // The view starts at 2030, so row 20 ends at y 70. Three rows put in above move it to index
    // 23, and the list has to shift its position by 300 to keep it there.
    EXPECT_EQ(RowAt({1, 69}), 20);
    EXPECT_EQ(RowAt({1, 71}), 21);

    rows.erase(rows.begin(), rows.begin() + 10);
    list->Remove(0, 10);
    rows.insert(rows.begin() + 14, 77);
    list->Insert(14);
    EXPECT_EQ(RowAt({1, 69}), 20);
    EXPECT_EQ(RowAt({1, 71}), 77);
    // 50 + 3 - 10 + 1 leaves 44 rows, so a range of 40 to 49 runs past the end.
    EXPECT_THROW(list->Remove(40, 10), Error);
}

TEST_F(RecyclingListTest, CellsThatAFlingLeavesBehindAreHiddenOnceItComesToRest)
{
    // The first rows' kind of cell serves no row further down, so its cells are all left behind.
    Open("width: 1000; height: 500", 200);
    AddKind().When([](int index) { return index >= 20; }).Size(100);
    list->Reload(200);
    const auto inView = [this] {
        int seen = 0;
        for (const ListedCell* cell : FindAll<ListedCell>()) {
            const QRectF shown = cell->mapRectToItem(list, QRectF(QPointF(), cell->size()));
            EXPECT_TRUE(shown.intersects(list->boundingRect())) << "row " << cell->row;
            EXPECT_TRUE(cell->shown);
            ++seen;
        }
        return seen;
    };

    Drag({500, 450}, {500, 50}, 100ms);
    Advance(100ms);
    // The drag of 400 alone would bring the centre from 250 to 650, in row 6; a higher index means
    // that the fling carried the list further.
    EXPECT_GT(list->CentreIndex(), 6);
    for (const ListedCell* cell : FindAll<ListedCell>())
        EXPECT_TRUE(cell->shown);
    Advance(5s);
    // With the centre in row 23 or later, the top is at 2050 or more, so the view holds rows of
    // the second kind alone. A view of 500 touches at most six rows of 100.
    EXPECT_GT(list->CentreIndex(), 22);
    EXPECT_LE(inView(), 6);
}

TEST_F(RecyclingListTest, AMovementTurnedBackShowsNoCellLeftBehindOverTheRowsItComesBackTo)
{
    Open("width: 1000; height: 500", 200);
    list->Reload(200);
    const auto everyCellInSightIsItsRows = [this] {
        for (const ListedCell* cell : FindAll<ListedCell>()) {
            const QRectF shown = cell->mapRectToItem(list, QRectF(QPointF(), cell->size()));
            const int index = list->IndexOf(cell);
            // A cell out of sight may hold a stale row; one in sight must belong to a row and show
            // its value.
            if (shown.intersects(list->boundingRect()))
                EXPECT_TRUE(index >= 0 && rows.at(index) == cell->row) << "row " << cell->row << " at " << shown.y();
        }
    };

    // A finger that goes up and comes back down before it lets go: all one movement.
    Press({500, 450});
    for (const double y : {400, 300, 200, 100, 50, 100, 200, 300, 400, 450}) {
        MoveTo({500, y});
        Advance(16ms);
        everyCellInSightIsItsRows();
    }
    // A shorter list, loaded while the finger is down, brings the places of the cells that it left behind into sight.
    for (const double y : {300, 150, 50}) {
        MoveTo({500, y});
        Advance(16ms);
    }
    rows.resize(6);
    list->Reload(6);
    for (int frame = 0; frame < 5; ++frame) {
        Advance(16ms);
        everyCellInSightIsItsRows();
    }
    Release();
    Advance(2s);
    everyCellInSightIsItsRows();
}

TEST_F(RecyclingListTest, WaitsUntilItIsShownAndHasASize)
{
    Open("visible: false", 50);
    list->Reload(50);
    // The jump comes before the list is visible or has a size, so it has to be remembered. Centred
    // in 500, row 30 then spans 200 to 300.
    list->JumpToIndex(30, 0.5);
    list->setSize({1000, 500});
    list->SetActive(true);
    Step();
    EXPECT_EQ(RowAt({1, 201}), 30);
    EXPECT_EQ(RowAt({1, 299}), 30);
}

TEST_F(RecyclingListTest, ALoopingStripSnapsToTheCellInItsMiddle)
{
    Open("width: 900; height: 200; horizontal: true; snap: true; loop: true", 5);
    QList<int> snapped;
    list->Snapped.Subscribe(&owner, [&](int index) { snapped << index; });
    list->Reload(5);
    list->JumpToIndex(0, 0.5);
    EXPECT_EQ(RowAt({350, 1}), 4);

    const double before = list->ScrollPosition();
    Await(list->ScrollToIndex(4, 0.5).GetTask());
    // In the loop, row 4 lies just before row 0, so the way there is one cell back, not four
    // ahead.
    EXPECT_EQ(list->ScrollPosition(), before - 100);

    Drag({700, 100}, {430, 100});
    Advance(3s);
    EXPECT_THAT(snapped, testing::ElementsAre(RowAt({401, 1})));
    // The middle slot of 900 runs from 400 to 500; the same row at both ends means the cell rests
    // exactly in it.
    EXPECT_EQ(RowAt({401, 1}), RowAt({499, 1}));
}

} // namespace kestrova

#include "RecyclingListTest.moc"
