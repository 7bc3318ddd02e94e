/*
 * Spreads the cards of a row around its middle and finds the row that a card belongs in. Changes
 * to the row's size, its children or their sizes only request a polish, so Qt Quick lays the row
 * out once before the next frame, however many came together. ArrangePlayers lays it out at once.
 * Rows also enter a shared list when shown and leave it when hidden.
 */
#include "ui/widgets/pitch/PositionField.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"

namespace kestrova {

namespace {

constexpr int FirstBenchSlot = 11;
constexpr int GoldenSlot = 15;

PositionField::PositionFieldType RowOf(PositionType position)
{
    switch (position) {
    case PositionType::Goalkeeper:
        return PositionField::Goalkeeper;
    case PositionType::Defender:
        return PositionField::Defender;
    case PositionType::Midfielder:
        return PositionField::Midfielder;
    case PositionType::Forward:
        return PositionField::Forward;
    case PositionType::Manager:
        return PositionField::Coach;
    case PositionType::Substitute:
        return PositionField::Substitude;
    case PositionType::GoldenSubstitute:
        return PositionField::GoldenSubstitute;
    default:
        throw Error("positionType is out of range: {0}", position);
    }
}

} // namespace

PositionField* PositionField::FindParent(const QList<PositionField*>& rows, std::optional<int> index,
                                         PositionType positionType)
{
    // The slot outranks the position: a defender in slot 12 goes to the substitutes' row, and any
    // player in slot 15 to the golden one. An empty index equals no slot and compares below all of
    // them, so the position alone decides.
    if (index == GoldenSlot)
        positionType = PositionType::GoldenSubstitute;
    else if (index >= FirstBenchSlot && index < GoldenSlot)
        positionType = PositionType::Substitute;

    // RowOf throws for a position it does not know, before the search starts. If several rows
    // share a type, the first in the list is taken.
    const auto found = std::ranges::find(rows, RowOf(positionType), &PositionField::Type);
    PositionField* row = found == rows.end() ? nullptr : *found;
    Log::Info("Type: {0}, pf: {1}", positionType,
              row ? QMetaEnum::fromType<PositionFieldType>().valueToKey(row->type) : "");
    return row;
}

void PositionField::ArrangePlayers(bool isFromCreateTeam)
{
    _isFromCreateTeam = isFromCreateTeam;
    // Called directly instead of through polish, so the cards are in place when this returns.
    updatePolish();
}

double PositionField::Spacing() const
{
    const double crowded = _isFromCreateTeam ? 205 : 190;
    const double roomy = _isFromCreateTeam ? 240 : 200;
    // The distances are meant for a row as wide as the canvas and shrink with it. On a row half
    // that wide, off the squad screen, five cards stand 190 * 0.5 = 95 apart and any other number
    // 100.
    return GetSpacing(width() / Stage::CanvasWidth, Cards().size() == 5 ? crowded : roomy);
}

void PositionField::OnShown()
{
    MyObject::OnShown();
    _positionFields.append(this);
}

void PositionField::OnHidden()
{
    _positionFields.removeAll(this);
    MyObject::OnHidden();
}

void PositionField::geometryChange(const QRectF& now, const QRectF& before)
{
    MyObject::geometryChange(now, before);
    polish();
}

void PositionField::itemChange(ItemChange change, const ItemChangeData& data)
{
    MyObject::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        // A card is placed by its centre, so a new width or height would leave it off centre until
        // the next layout.
        connect(data.item, &QQuickItem::widthChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::heightChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Drops both size connections; otherwise a card moved to another row would go on
        // triggering layouts here, and twice over if it came back.
        data.item->disconnect(this);
        polish();
    }
}

void PositionField::updatePolish()
{
    const QList<QQuickItem*> cards = Cards();
    const double spacing = Spacing();
    // The first centre lies half the total span left of the middle: in a row 800 wide, 3 cards
    // with a spacing of 200 get their centres at 200, 400 and 600.
    double centre = (width() - spacing * double(cards.size() - 1)) / 2;
    for (QQuickItem* card : cards) {
        card->setPosition({centre - card->width() / 2, (height() - card->height()) / 2});
        centre += spacing;
    }
}

QList<QQuickItem*> PositionField::Cards() const
{
    QList<QQuickItem*> cards = childItems();
    // A card on its way out is still a child. Leaving it out closes its gap early and keeps it
    // from counting towards the five that tighten the spacing.
    cards.removeIf([](const QQuickItem* card) { return kestrova::IsDoomed(card); });
    return cards;
}

} // namespace kestrova
