#pragma once

#include "ui/widgets/paging/ScrollSwipe.h"

namespace kestrova {

/// The pages of the earned badges, which a swipe or a page's own button turns.
class DialogBadgeScrollSwipe : public ScrollSwipe
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The user has stepped past the last page.
    Event<> ScrollPositionEnded;

protected:
    void Registration() override;
};

} // namespace kestrova
