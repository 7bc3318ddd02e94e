/*
 * Adds three service layers and the canvases for a test, and afterwards empties the stage before
 * the tasks are unwound.
 */
#include "support/ui/UiRig.h"

#include "analytics/AnalyticsServices.h"
#include "ui/UiServices.h"
#include "ui/panels/base/Canvases.h"
#include "user/UserServices.h"

namespace kestrova {

UiRig::UiRig()
{
    AddUserServices(services);
    AddAnalyticsServices(services);
    AddUiServices(services);
    AddCanvases();
}

UiRig::~UiRig()
{
    Stage::Instance()->Clear();
    UnwindTasks(nullptr);
}

} // namespace kestrova
