/*
 * Hands the popup's lines to StoreInfoLine, which fills `linesParent` with them as legend lines.
 */
#include "screens/store/dialogs/DialogLegendInfo.h"

#include "screens/store/dialogs/StoreInfoLine.h"

namespace kestrova {

void DialogLegendInfo::SetInfoPopupData(const DataStoreInfoPopup& popup)
{
    StoreInfoLine::Fill(linesParent, Items(popup.Lines), StoreInfoLine::LegendLine);
}

} // namespace kestrova
