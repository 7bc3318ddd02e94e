#pragma once

#include "engine/controls/Controls.h"
#include "engine/controls/RecyclingList.h"
#include "net/MyObject.h"

#include <QEasingCurve>

namespace kestrova {

/// The data of one cell of a choice strip.
struct CellData
{
    /// The data index under which the cell was last bound.
    int CellIndex = 0;
};

/// A cell of a choice strip: a tap reports the index of the data that it shows.
class ISelectable
{
public:
    virtual ~ISelectable() = default;
    std::function<void(int)> OnSelectedCallback;
};

/// A strip of cells that loops without end and centres the current choice: dragged, tapped or stepped with its
/// arrows. The typed strips below hold the data.
class GenericScrollerBase : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(RecyclingList, scroller)
    FIELD(Button, nextButton)
    FIELD(Button, previousButton)
    /// The scale of every cell.
    SETTING(double, customScale, 0.8)
    /// Every cell's length along the strip.
    SETTING(double, cellViewSize, 240)

public:
    /// Centres the cell at `index`, wrapped into the strip, and selects it at once.
    void Jump(int index);
    /// As Jump, without wrapping the index.
    void JumpWithIndex(int index);
    static int Mod(int x, int m) { return ((x % m) + m) % m; }
    void NextButtonClicked();
    void PreviousButtonClicked();
    void SetButtonsInteractable(bool interactable);

    int CurrentCellIndex() const { return currentCellIndex; }
    RecyclingList& List() const { return *scroller; }
    double CellViewSize() const { return cellViewSize; }
    double CustomScale() const { return customScale; }
    /// The cell views' callback: a tap centres the cell.
    void OnCellSelected(int cellIndex) { Jump(cellIndex); }
    void ReloadCells() { scroller->ReloadFromStart(GetNumberOfCells()); }
    /// The next jump lands at once.
    void StartInitialJump(int index);
    /// The next jump lands at once; the editors wait for the first one before they show the strips.
    bool IsInitialJump() const { return _isInitialJump; }
    virtual int GetNumberOfCells() const = 0;

protected:
    void Registration() override;
    void ScrollerSnapped(int dataIndex) { Select(dataIndex); }
    virtual void Select(int index) = 0;

    int currentCellIndex = 0;
    QEasingCurve jumpTweenType = QEasingCurve::OutBounce;

private:
    void JumpTo(int index);

    bool _isInitialJump = false;
};

/// The data of a strip of TData, shown by cells of class TCell, which have SetData(const TData&). The strips derive
/// from GenericScrollerBase and from this.
template <class TData, class TCell>
class TypedStrip
{
public:
    using Data = TData;

    virtual ~TypedStrip() = default;

    /// Adds the elements after those that the strip has, and shows the strip from its start.
    void GenerateData(const std::vector<std::shared_ptr<TData>>& data)
    {
        cellData.insert(cellData.end(), data.begin(), data.end());
        Strip().ReloadCells();
    }

    /// Centres `data` without animation; data that the strip lacks gives its last cell.
    void CheckInitialJump(const std::shared_ptr<TData>& data)
    {
        const auto found = std::ranges::find(cellData, data);
        Strip().StartInitialJump(found == cellData.end() ? -1 : int(found - cellData.begin()));
    }

    const std::shared_ptr<TData>& CurrentSelectedData() const { return currentSelectedData; }
    const std::vector<std::shared_ptr<TData>>& Cells() const { return cellData; }

    Event<const TData&> OnSelection;

protected:
    virtual GenericScrollerBase& Strip() = 0;

    void AddCellKind()
    {
        GenericScrollerBase& strip = Strip();
        strip.List()
            .template AddCells<TCell>([this](TCell& cell, int index) { GetCellView(cell, index); })
            .Size(strip.CellViewSize());
    }

    /// Makes the element at `index` the current choice; false when there is none.
    bool SelectData(int index)
    {
        if (index < 0 || index >= int(cellData.size()))
            return false;
        currentSelectedData = cellData[index];
        OnSelection.Raise(*currentSelectedData);
        return true;
    }

private:
    void GetCellView(TCell& cell, int index)
    {
        GenericScrollerBase& strip = Strip();
        cell.setObjectName(QString("Cell%1").arg(index));
        cell.setScale(strip.CustomScale());
        cell.OnSelectedCallback = [&strip](int cellIndex) { strip.OnCellSelected(cellIndex); };
        TData& data = *cellData.at(index);
        data.CellIndex = index;
        cell.SetData(data);
    }

    std::vector<std::shared_ptr<TData>> cellData;
    std::shared_ptr<TData> currentSelectedData;
};

} // namespace kestrova
