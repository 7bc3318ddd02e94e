/*
 * Lends views from the front of a queue and takes them back at the end. Views that were destroyed
 * while waiting are dropped before each use, so Get() does not hand one out.
 */
#include "ui/widgets/utility/ObjectPool.h"

namespace kestrova {

namespace {

void EndPoolParent(QQuickItem* parent)
{
    SceneObject::EndTree(parent);
    delete parent;
}

} // namespace

ObjectPool::ObjectPool(int maxSize, Create onCreate, std::optional<int> variantID, QQuickItem* parent)
    : _maxSize(maxSize), _onCreate(std::move(onCreate)), _variantID(variantID), _parent(parent),
      _ownParent(parent ? nullptr : new QQuickItem, EndPoolParent)
{
    if (_ownParent) {
        _ownParent->setObjectName("MyObject-Pool");
        _parent = _ownParent.get();
    }
}

MyObject* ObjectPool::Get()
{
    ForgetDestroyed();
    if (_objects.empty())
        return _onCreate(_variantID);
    MyObject* object = _objects.front();
    _objects.pop_front();
    object->SetActive(true);
    return object;
}

void ObjectPool::ReturnToPool(MyObject* object)
{
    ForgetDestroyed();
    // The count is taken before this view joins: with a `maxSize` of 5 a sixth still waits and a
    // seventh is destroyed. A view also goes if the parent is gone.
    if (!_parent || std::ssize(_objects) > _maxSize) {
        object->Destroy();
        return;
    }
    object->SetActive(false);
    Reparent(object, _parent);
    _objects.emplace_back(object);
}

void ObjectPool::ForgetDestroyed()
{
    std::erase_if(_objects, [](const MyObject* object) { return IsDoomed(object); });
}

} // namespace kestrova
