/*
 * Recomputes the scale on late updates, so it follows the item as a scroll or an animation carries
 * it.
 */
#include "ui/widgets/utility/DistanceByScaler.h"

#include "engine/scene/Stage.h"

namespace kestrova {

void DistanceByScaler::OnLateUpdate(Seconds)
{
    const QQuickItem* canvas = Stage::Instance()->Canvas();
    const double distance = std::abs(CentreIn(this, canvas).x() - canvas->width() / 2);
    // With a `size` of 200, a distance of 50 gives 0.25.
    const double progress = size == 0 ? 0 : std::clamp(distance / size, 0.0, 1.0);
    setScale(std::lerp(min, max, std::clamp(ease.valueForProgress(progress), 0.0, 1.0)));
}

} // namespace kestrova
