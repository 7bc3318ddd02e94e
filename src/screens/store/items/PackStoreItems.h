#pragma once

#include "screens/store/items/BaseStoreItem.h"

namespace kestrova {

/// An item of the store screen's packs. It cannot be bought until the store's tutorial is over.
class PackStoreItem : public BaseStoreItem
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void SetView() override;

private:
    Task<> FollowTutorial();
};

/// For single and double packs: up to two contents.
class StandardStoreItem : public PackStoreItem
{
    Q_OBJECT
    QML_ELEMENT
};

/// A narrow item with its first content only.
class MonoStoreItem : public PackStoreItem
{
    Q_OBJECT
    QML_ELEMENT
};

/// Three contents side by side.
class TripleStoreItem : public PackStoreItem
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
