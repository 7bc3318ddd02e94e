/*
 * Turns a tap on a side button into a rotation of all three. Select gives every button its new
 * slot index at once, then Turn animates them there; renewing _movement cancels a turn still under
 * way, so a quick second tap redirects the buttons.
 */
#include "screens/home/carousel/PanelHomeMidCarousel.h"

namespace kestrova {

void PanelHomeMidCarousel::OnCreate()
{
    for (BtnPanelHomeMidElement* element : std::as_const(elements)) {
        element->Place(SlotAt(element->Index()));
        element->Tapped.Subscribe(this, [this, element] { Select(element); });
    }
}

void PanelHomeMidCarousel::Select(BtnPanelHomeMidElement* tapped)
{
    _currentSelection = tapped;
    const int steps = Middle - tapped->Index();
    if (steps == 0)
        return;

    BtnPanelHomeMidElement* leavingMiddle = nullptr;
    for (BtnPanelHomeMidElement* element : std::as_const(elements)) {
        const int from = element->Index();
        // Tapping the right button gives steps of -1: 2 becomes 1, 1 becomes 0, and 0 becomes (0 -
        // 1 + 3) % 3 = 2. Without the added size, that last one would be negative.
        element->SetIndex((from + steps + int(places.size())) % int(places.size()));
        if (from == Middle)
            leavingMiddle = element;
        else if (element != tapped)
            SendToBack(element); // It crosses from one end to the other, behind the rest.
    }
    Turn(leavingMiddle, _movement.Renew());
}

/// The middle button makes room before anything moves.
Task<> PanelHomeMidCarousel::Turn(BtnPanelHomeMidElement* leavingMiddle, CancellationToken token)
{
    co_await Require(leavingMiddle, "The middle button").Shrink(_movementTransitionValue, token);
    // The moves are not awaited one by one, so the three run side by side.
    for (BtnPanelHomeMidElement* element : std::as_const(elements))
        element->MoveTo(&SlotAt(element->Index()), _movementTransitionValue, token);
}

} // namespace kestrova
