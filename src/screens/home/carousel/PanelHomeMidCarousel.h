#pragma once

#include "screens/home/carousel/BtnPanelHomeMidElement.h"
#include "screens/home/carousel/CarouselSlot.h"

namespace kestrova {

/// Three buttons on three slots. Tapping one at the side turns them all, so that it comes to the middle.
class PanelHomeMidCarousel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Left, middle and right.
    FIELD_LIST(CarouselSlot, places)
    FIELD_LIST(BtnPanelHomeMidElement, elements)
    /// The share of its remaining way that a button covers in a second, were it to keep its speed.
    STATE(double, movementTransitionValue, MovementTransitionValue, 10)

public:
    enum Slot
    {
        Left,
        Middle,
        Right
    };

    const CarouselSlot& SlotAt(int index) const { return *places.at(index); }
    /// The button tapped last, or null.
    BtnPanelHomeMidElement* CurrentSelection() const { return _currentSelection; }
    void Select(BtnPanelHomeMidElement* tapped);

protected:
    void OnCreate() override;

private:
    Task<> Turn(BtnPanelHomeMidElement* leavingMiddle, CancellationToken token);

    BtnPanelHomeMidElement* _currentSelection = nullptr;
    CancellationSource _movement;
};

} // namespace kestrova
