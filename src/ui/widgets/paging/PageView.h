#pragma once

#include "engine/controls/DragArea.h"
#include "engine/scene/Fields.h"

namespace kestrova {

/// Lays its children side by side as pages of its own size, and moves them with a finger. Its owner snaps it.
class PageView : public DragArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> pages READ PageData)
    Q_CLASSINFO("DefaultProperty", "pages")
    /// From 0 at the first page to 1 at the last.
    STATE_THEN(double, position, Position, 0, Arrange())
    STATE_THEN(double, spacing, Spacing, 0, Arrange())
    /// Keeps the last page out of reach.
    STATE_THEN(bool, withoutLastPage, WithoutLastPage, false, Arrange())
    /// The pages within reach. The view sets it.
    STATE(int, count, Count, 0)

public:
    explicit PageView(QQuickItem* parent = nullptr);

    /// The parent for pages that C++ adds.
    QQuickItem* Content() const { return _content; }
    double PositionOf(int page) const { return _count > 1 ? double(page) / (_count - 1) : 0; }
    /// Lays the pages out now, without those that are on their way out.
    void Arrange();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QQmlListProperty<QObject> PageData();
    double Travel() const { return (width() + _spacing) * std::max(_count - 1, 0); }
    void Follow(const DragGesture& gesture);

    QQuickItem* _content;
    double _positionAtDrag = 0;
};

} // namespace kestrova
