/*
 * Announces each view through the static ViewInitialized, after the base initialization.
 */
#include "ui/panels/base/BaseView.h"

namespace kestrova {

void BaseView::Initialize()
{
    MyUI::Initialize();
    ViewInitialized.Raise(this);
}

} // namespace kestrova
