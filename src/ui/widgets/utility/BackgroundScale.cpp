/*
 * Multiplies both sides by one factor, then centres the item; an empty size returns early, before
 * it can become a divisor.
 */
#include "ui/widgets/utility/BackgroundScale.h"

namespace kestrova {

void BackgroundScale::Adjust()
{
    if (size().isEmpty())
        return;
    const bool byHeight = std::abs(height() - refImage->height()) > std::abs(width() - refImage->width());
    // 200 by 100 against 300 by 120 gives 1.5, so 300 by 150.
    const double factor = byHeight ? refImage->height() / height() : refImage->width() / width();
    setSize(size() * factor - QSizeF(removeValue, removeValue));
    SetCentreIn(this, parentItem(), parentItem()->boundingRect().center());
}

} // namespace kestrova
