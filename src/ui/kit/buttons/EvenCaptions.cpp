/*
 * Finds one caption size for a whole row of buttons by measuring each caption against the room in
 * its button and taking the smallest result. A new row or a change of its children leads to
 * Follow, which renews the connections to the buttons; these then call Update directly. Update
 * announces a size only when it differs from the last.
 */
#include "ui/kit/buttons/EvenCaptions.h"

#include "ui/kit/Theme.h"

#include <QFontMetricsF>
#include <QMetaProperty>

#include <cmath>

namespace kestrova {

namespace {

// What the caption of a filled button may take: its width less its sides and the gap beside its icon.
std::optional<double> CaptionRoom(const QQuickItem& button)
{
    const QVariant sides = button.property("sideRoom");
    // A child without this property is no such button, and a hidden one must not shrink the
    // others.
    if (!sides.isValid() || !button.isVisible())
        return std::nullopt;
    // A button 400 wide with sides of 60 leaves 400 - 60 - 12 - 1 = 327.
    return button.width() - sides.toDouble() - Theme::Step - 1;
}

} // namespace

void EvenCaptions::SetRow(QQuickItem* row)
{
    if (row == _row)
        return;
    if (_row)
        disconnect(_row, nullptr, this, nullptr);
    _row = row;
    if (_row)
        connect(_row, &QQuickItem::childrenChanged, this, &EvenCaptions::Follow);
    Follow();
    emit rowChanged();
}

// Each button's width, visibility, caption and sides.
void EvenCaptions::Follow()
{
    // Dropped first, so that children that stay are not connected twice.
    for (const QMetaObject::Connection& connection : _followed)
        disconnect(connection);
    _followed.clear();
    if (_row) {
        for (QQuickItem* child : _row->childItems()) {
            _followed.push_back(connect(child, &QQuickItem::widthChanged, this, &EvenCaptions::Update));
            _followed.push_back(connect(child, &QQuickItem::visibleChanged, this, &EvenCaptions::Update));
            const QMetaObject& type = *child->metaObject();
            // The signals below are looked up by name at run time, and connect then needs the slot
            // as a QMetaMethod too.
            const QMetaMethod update = metaObject()->method(metaObject()->indexOfMethod("Update()"));
            for (const char* name : {"text", "sideRoom"})
                if (const int index = type.indexOfProperty(name); index >= 0 && type.property(index).hasNotifySignal())
                    _followed.push_back(connect(child, type.property(index).notifySignal(), this, update));
        }
    }
    Update();
}

void EvenCaptions::Update()
{
    if (const int size = Fitting(); size != _size) {
        _size = size;
        emit sizeChanged();
    }
}

// Measured at the full size, which the buttons' width does not depend on.
int EvenCaptions::Fitting() const
{
    int size = Theme::StrongSize;
    // No row, or a row without a visible button, leaves the full size.
    if (!_row)
        return size;
    QFont font(Theme::TextFamily);
    font.setPixelSize(Theme::StrongSize);
    font.setWeight(QFont::Bold);
    const QFontMetricsF full(font);
    for (const QQuickItem* child : _row->childItems())
        if (const std::optional<double> room = CaptionRoom(*child)) {
            const double perSize = full.horizontalAdvance(child->property("text").toString()) / Theme::StrongSize;
            // A caption 10 times as wide as its size, with 1.25 sizes set aside, gets 327 / 11.25
            // = 29.07 in a room of 327. Rounding down to 29 keeps it inside.
            size = std::min(size, int(std::floor(*room / (perSize + 1.25))));
        }
    return size;
}

} // namespace kestrova
