/*
 * Sets anchors.fill by property name, because Qt keeps the C++ type of the anchors private.
 */
#include "ui/panels/base/MyUI.h"

namespace kestrova {

void MyUI::FillParent()
{
    property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue(parentItem()));
}

} // namespace kestrova
