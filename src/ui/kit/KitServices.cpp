/*
 * Loads the fonts and colours the window; the stage must already have its window.
 */
#include "ui/kit/KitServices.h"

#include "engine/scene/Stage.h"
#include "ui/kit/Theme.h"

#include <QQuickWindow>

namespace kestrova {

void AddKitServices(ServiceStack&)
{
    Theme::LoadFonts();
    Stage::Instance()->Window()->setColor(Theme::Night);
}

} // namespace kestrova
