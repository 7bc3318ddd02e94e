/*
 * Colours the title and builds the icons from what was set beforehand, so HexColor and the urls
 * must be given before ShowAsync.
 */
#include "screens/store/dialogs/DialogPanelStoreProductTooltip.h"

#include "engine/controls/Picture.h"
#include "engine/scene/Templates.h"
#include "foundation/formatting/HtmlColor.h"
#include "foundation/pictures/RemotePicture.h"

namespace kestrova {

void DialogPanelStoreProductTooltip::ShowAsync()
{
    if (const auto color = ParseHtmlColor(HexColor))
        SetTitleColor(*color);

    DestroyChildren(iconsParent);
    QList<Picture*> icons;
    for (const QString& url : std::as_const(_urls)) {
        icons.append(qobject_cast<Picture*>(Templates::Instance()->Create("TooltipIcon", iconsParent)));
        ShowRemotePicture(icons.last(), url, Days(90));
    }
    // Three icons stand at -15, 0 and 15 degrees; a single icon stays upright.
    if (icons.size() > 1) {
        icons.first()->setRotation(-Z_ANGLE);
        icons.last()->setRotation(Z_ANGLE);
    }
}

} // namespace kestrova
