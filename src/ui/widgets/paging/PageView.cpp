/*
 * Holds the pages in one content item and slides that item sideways. Arrange places and counts the
 * pages, then turns the position into the content's x. New children, a new size and changed
 * settings all lead back to it, and a drag does so by setting the position.
 */
#include "ui/widgets/paging/PageView.h"

#include "engine/scene/Items.h"

namespace kestrova {

PageView::PageView(QQuickItem* parent) : DragArea(parent), _content(new QQuickItem(this))
{
    setClip(true);
    SetAxes(Qt::Horizontal);
    connect(_content, &QQuickItem::childrenChanged, this, &PageView::Arrange);
    DragBegan.Subscribe(this, [this] { _positionAtDrag = _position; });
    Dragged.Subscribe(this, &PageView::Follow);
}

void PageView::Arrange()
{
    int pages = 0;
    for (QQuickItem* page : _content->childItems()) {
        // A Repeater is itself an item among the children, so it would otherwise take up an empty
        // page.
        if (IsDoomed(page) || page->inherits("QQuickRepeater"))
            continue;
        page->setPosition({pages++ * (width() + _spacing), 0});
        page->setSize(size());
    }
    SetCount(std::max(pages - (_withoutLastPage ? 1 : 0), 0));
    // With 3 pages of width 300 and a spacing of 20, the travel is 640, so position 0.5 moves the
    // content to -320, where the second page starts.
    _content->setX(-_position * Travel());
}

void PageView::geometryChange(const QRectF& now, const QRectF& before)
{
    DragArea::geometryChange(now, before);
    Arrange();
}

QQmlListProperty<QObject> PageView::PageData()
{
    return _content->property("data").value<QQmlListProperty<QObject>>();
}

void PageView::Follow(const DragGesture& gesture)
{
    // A drag to the left has a negative offset and so raises the position. With one page the
    // travel is 0, which must not be divided by.
    if (Travel() > 0)
        SetPosition(std::clamp(_positionAtDrag - gesture.Offset().x() / Travel(), 0.0, 1.0));
}

} // namespace kestrova
