#pragma once

#include "core/Guid.h"
#include "foundation/pictures/PictureLifetime.h"
#include "screens/customisation/strip/GenericScrollerBase.h"
#include "ui/panels/base/MyUI.h"

#include <QColor>

// The three choice strips of the editors and the cells that they show.
namespace kestrova {

/// A colour of the palette. Its id is its index in decimal, as the server stores it.
struct ColorData
{
    QString id;
    QColor color;
};

/// A picture from the server, by its id. Only its address is kept: a cell loads it when it comes into sight.
struct SpriteData
{
    /// How long the editors' pictures stay on the disk.
    static constexpr PictureLifetime Lifetime = Days(30);

    kestrova::Guid Guid;
    QString Url;
};

struct ColorCellData : CellData
{
    ColorData Color;
};

struct SpriteCellData : CellData
{
    kestrova::SpriteData SpriteData;
};

/// A stadium picture and the two masks that are tinted over it.
struct StadiumCellData : CellData
{
    kestrova::SpriteData SpriteData;
    kestrova::SpriteData SpriteData1;
    kestrova::SpriteData SpriteData2;
};

/// The base of the strips' cells: its button reports the data index of the cell.
class SelectionCell : public MyUI, public ISelectable
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, mainButton)

protected:
    void Registration() override;
    void Bind(const CellData& data) { _cellIndex = data.CellIndex; }

private:
    int _cellIndex = 0;
};

class ColorSelection : public SelectionCell
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, mainImage)

public:
    void SetData(const ColorCellData& data);
};

class ArmaSelection : public SelectionCell
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, mainImage)

public:
    void SetData(const SpriteCellData& data);
};

class StadiumSelection : public SelectionCell
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, mainImage)
    FIELD(Picture, mainMaskImage)
    FIELD(Picture, mainMaskImageTwo)

public:
    void SetData(const StadiumCellData& data);
};

// Each strip joins the strip's control to its typed data.
#define KESTROVA_TYPED_STRIP                                                                                           \
public:                                                                                                                \
    int GetNumberOfCells() const override                                                                              \
    {                                                                                                                  \
        return int(Cells().size());                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    GenericScrollerBase& Strip() override                                                                              \
    {                                                                                                                  \
        return *this;                                                                                                  \
    }                                                                                                                  \
    void Registration() override                                                                                       \
    {                                                                                                                  \
        GenericScrollerBase::Registration();                                                                           \
        AddCellKind();                                                                                                 \
    }                                                                                                                  \
    void Select(int index) override                                                                                    \
    {                                                                                                                  \
        if (SelectData(index))                                                                                         \
            currentCellIndex = index;                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
private:

class ColorScroller : public GenericScrollerBase, public TypedStrip<ColorCellData, ColorSelection>
{
    Q_OBJECT
    QML_ELEMENT
    KESTROVA_TYPED_STRIP
};

class SpriteScroller : public GenericScrollerBase, public TypedStrip<SpriteCellData, ArmaSelection>
{
    Q_OBJECT
    QML_ELEMENT
    KESTROVA_TYPED_STRIP
};

class StadiumScroller : public GenericScrollerBase, public TypedStrip<StadiumCellData, StadiumSelection>
{
    Q_OBJECT
    QML_ELEMENT
    KESTROVA_TYPED_STRIP
};

} // namespace kestrova
