#pragma once

#include "engine/controls/ScrollArea.h"

namespace kestrova {

/// Scrolls its children, as far as they reach. Across the main axis their parent is as large as the view.
class ScrollView : public ScrollArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> content READ ContentData)
    Q_CLASSINFO("DefaultProperty", "content")
    /// Lets a vertical view scroll sideways too.
    STATE_THEN(bool, bothAxes, BothAxes, false, Arrange())
    /// The length of the children and the padding, for a look that grows with them. The view sets it.
    STATE(double, contentSize, ContentSize, 0)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);
    ~ScrollView() override;

    /// Where new children go.
    QQuickItem* Body() const { return _body; }
    /// Brings `item` to the start (0), the middle (0.5) or the end (1) of the view.
    Tween ScrollToItem(const QQuickItem* item, double alignment = 0.5, Seconds duration = 300ms);
    void JumpToItem(const QQuickItem* item, double alignment = 0.5);
    /// Scrolls the views around `item`, at once and no further than it takes, until `item` is in sight: whole, or from
    /// its start where it is longer than a view.
    static void BringIntoSight(const QQuickItem* item);
    /// Lays out now what would wait for the next frame, so that positions are right after adding children.
    void UpdateLayout();

protected:
    void Arrange() override;

private:
    QQmlListProperty<QObject> ContentData();
    double PositionOf(const QQuickItem* item, double alignment);

    QQuickItem* _body;
};

} // namespace kestrova
