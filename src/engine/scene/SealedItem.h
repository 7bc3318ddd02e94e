#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kestrova {

/// Holds items that a library built without type information makes, such as a web view's. The scene's walks stop at
/// it: no cast, and no sanitizer's check of one, ever meets the items below. So it holds no scene object of ours,
/// whose steps the walks would miss.
class SealedItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SealedItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// Whether the walks may go below `item`.
    static bool IsOpen(const QQuickItem* item) { return !qobject_cast<const SealedItem*>(item); }
};

} // namespace kestrova
