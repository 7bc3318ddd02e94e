/*
 * Puts children in a body inside the flickable's content and scrolls as far as they reach. When
 * their bounds change, Arrange() measures them and sets the content's length. Scrolling to an item
 * first runs the pending layout, then works out a position from where the item lies in the
 * content.
 */
#include "engine/controls/ScrollView.h"

#include <QQuickWindow>

#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

namespace kestrova {

ScrollView::ScrollView(QQuickItem* parent) : ScrollArea(parent), _body(new QQuickItem(Content()))
{
    connect(_body, &QQuickItem::childrenRectChanged, this, &ScrollView::Arrange);
}

ScrollView::~ScrollView()
{
    // The body outlives this class's part of the object, and its children going away would still
    // call Arrange().
    _body->disconnect(this);
}

Tween ScrollView::ScrollToItem(const QQuickItem* item, double alignment, Seconds duration)
{
    return ScrollTo(PositionOf(item, alignment), duration);
}

void ScrollView::JumpToItem(const QQuickItem* item, double alignment)
{
    SetScrollPosition(PositionOf(item, alignment));
}

void ScrollView::BringIntoSight(const QQuickItem* item)
{
    // Each view around it, the nearest first, so that a view within a scrolled one comes into sight too.
    for (QQuickItem* parent = item ? item->parentItem() : nullptr; parent; parent = parent->parentItem()) {
        auto* view = qobject_cast<ScrollView*>(parent);
        if (!view)
            continue;
        view->UpdateLayout();
        // Measured after the nearer views have jumped, so it is where the item lies now.
        const QRectF area = item->mapRectToItem(view, item->boundingRect());
        const bool across = view->Horizontal();
        const double start = across ? area.left() : area.top();
        const double end = across ? area.right() : area.bottom();
        // In a view 400 long, an item from 300 to 450 is brought to the end, a move of 50; one
        // from 100 to 700 is brought to the start.
        const double length = across ? view->width() : view->height();
        // One longer than the view shows its start.
        if (start < 0 || (end > length && end - start > length))
            view->JumpToItem(item, 0);
        else if (end > length)
            view->JumpToItem(item, 1);
    }
}

void ScrollView::UpdateLayout()
{
    if (window())
        QQuickWindowPrivate::get(window())->polishItems();
}

void ScrollView::Arrange()
{
    ScrollArea::Arrange();
    // Properties set during creation get here too early; componentComplete() calls again.
    if (!isComponentComplete())
        return;
    // The body does not take its children's length, so that one sized by its parent cannot feed back.
    _body->setSize(size());
    _body->setPosition(Horizontal() ? QPointF(StartPadding(), 0) : QPointF(0, StartPadding()));
    const QRectF children = _body->childrenRect();
    // Measured from the body's origin, so a gap before the first child counts. Paddings of 20 and
    // 30 around children that reach 500 make 550.
    const double length = StartPadding() + (Horizontal() ? children.right() : children.bottom()) + EndPadding();
    SetContentLength(length);
    SetContentSize(length);
    if (_bothAxes) {
        // Has to follow the calls above, which set the width to the view's and allow one
        // direction.
        Flickable()->setContentWidth(std::max(width(), children.right()));
        Flickable()->setFlickableDirection(QQuickFlickable::HorizontalAndVerticalFlick);
    }
}

QQmlListProperty<QObject> ScrollView::ContentData()
{
    return QQuickItemPrivate::get(_body)->data();
}

double ScrollView::PositionOf(const QQuickItem* item, double alignment)
{
    UpdateLayout();
    const QRectF area = Require(item, "The item to scroll to").mapRectToItem(Content(), item->boundingRect());
    // An item 100 high at 1000, in a view of 400 with alignment 0.5, gives 850: 150 stay free on
    // either side. The result may lie out of range; the scrolling calls clamp it.
    return Horizontal() ? area.x() - (width() - area.width()) * alignment
                        : area.y() - (height() - area.height()) * alignment;
}

} // namespace kestrova
