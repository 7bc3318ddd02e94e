#pragma once

#include "foundation/formatting/PositionType.h"
#include "net/MyObject.h"
#include <optional>

namespace kestrova {

/// One row of a pitch. Its children are its cards, which it keeps centred and evenly spaced, in their order.
class PositionField : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum PositionFieldType
    {
        Goalkeeper,
        Defender,
        Midfielder,
        Forward,
        Substitude,
        Coach,
        GoldenSubstitute
    };
    Q_ENUM(PositionFieldType)

    /// The rows that are shown.
    static QList<QPointer<PositionField>> PositionFields() { return _positionFields; }
    /// The shown row below `pitch` that a slot belongs in, or null. Fails for a position that has no row.
    static PositionField* FindParent(QQuickItem* pitch, std::optional<int> index, PositionType positionType)
    {
        return FindParent(FindBelow<PositionField>(pitch), index, positionType);
    }
    /// The same among rows found before, for a pitch that places many cards at once.
    static PositionField* FindParent(const QList<PositionField*>& rows, std::optional<int> index,
                                     PositionType positionType);
    static double GetSpacing(double scaleFactor, double defaultValue) { return scaleFactor * defaultValue; }

    PositionFieldType Type() const { return type; }
    /// Spreads the cards, wider on the squad screen. The row keeps them so when its size or its cards change.
    void ArrangePlayers(bool isFromCreateTeam);
    /// From the centre of one card to that of the next.
    double Spacing() const;

    SETTING(PositionFieldType, type, Goalkeeper)

protected:
    void OnShown() override;
    void OnHidden() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    QList<QQuickItem*> Cards() const;

    static inline QList<QPointer<PositionField>> _positionFields;
    bool _isFromCreateTeam = false;
};

} // namespace kestrova
