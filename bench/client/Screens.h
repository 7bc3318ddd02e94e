#pragma once

#include "bench/samples/Samples.h"

namespace kestrova::bench {

/// Goes to the screen that `screen` is opened from, and lets it come to rest.
Task<> Approach(Screen screen);
/// Completes when the screen is drawn with the data that it asks for.
PanelTask Open(Screen screen);
Task<> Close(QPointer<MyUI> panel);

} // namespace kestrova::bench
