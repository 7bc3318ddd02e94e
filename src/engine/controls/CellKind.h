#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace kestrova {

/// One kind of cell of a RecyclingList: how it is made and filled, which rows have it, and its spare cells.
class CellKind
{
public:
    using Make = std::function<QQuickItem*(QQuickItem* parent)>;
    using Bind = std::function<void(QQuickItem& cell, int index)>;

    CellKind(Make make, Bind bind) : _make(std::move(make)), _bind(std::move(bind)) {}

    /// Only for the rows that `matches`. The other rows have the first kind without such a condition.
    CellKind& When(std::function<bool(int index)> matches)
    {
        _matches = std::move(matches);
        return *this;
    }

    /// The length along the list. Without it, a cell is as long as its template says.
    CellKind& Size(double size)
    {
        return Size([size](int) { return size; });
    }

    CellKind& Size(std::function<double(int index)> sizeOf)
    {
        _sizeOf = std::move(sizeOf);
        return *this;
    }

    /// For cells that come from somewhere other than their class's template.
    CellKind& MadeBy(Make make)
    {
        _make = std::move(make);
        return *this;
    }

private:
    friend class RecyclingList;

    Make _make;
    Bind _bind;
    std::function<bool(int)> _matches;
    std::function<double(int)> _sizeOf;
    QList<QPointer<QQuickItem>> _spare;
};

} // namespace kestrova
