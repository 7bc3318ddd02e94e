#pragma once

#include "engine/tween/Tween.h"

namespace kestrova {

class Picture;

/// Fades `image` over to the art `targetArt`, in half of `duration`. Without either it gives a handle to nothing.
Tween DOCrossfadeImage(Picture* image, const QString& targetArt, Seconds duration,
                       std::function<void()> onComplete = {});

} // namespace kestrova
