/*
 * Stretches the performance tab over its parent when it is initialized.
 */
#include "screens/footballer_details/points/InnerPanelPlayerDetailsPerformance.h"

namespace kestrova {

void InnerPanelPlayerDetailsPerformance::Initialize()
{
    InnerPanel::Initialize();
    FillParent();
}

} // namespace kestrova
