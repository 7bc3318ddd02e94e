#pragma once

#include "net/MyObject.h"
#include <deque>
#include <functional>
#include <optional>

namespace kestrova {

/// Keeps views that were given back, hidden, and hands them out again, oldest first.
class ObjectPool
{
public:
    using Create = std::function<MyObject*(std::optional<int> variantID)>;

    /// Without a `parent` the views wait under an item of the pool's own.
    ObjectPool(int maxSize, Create onCreate, std::optional<int> variantID = {}, QQuickItem* parent = nullptr);

    /// A waiting view, switched on, or else a new one. The caller gives it a parent.
    MyObject* Get();
    /// Destroys the view if more than `maxSize` are waiting already.
    void ReturnToPool(MyObject* object);

private:
    void ForgetDestroyed();

    int _maxSize;
    Create _onCreate;
    std::optional<int> _variantID;
    QPointer<QQuickItem> _parent;
    /// Destroys the pool's own parent with the pool.
    std::unique_ptr<QQuickItem, void (*)(QQuickItem*)> _ownParent;
    std::deque<QPointer<MyObject>> _objects;
};

} // namespace kestrova
