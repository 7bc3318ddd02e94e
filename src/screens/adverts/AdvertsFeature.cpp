/*
 * Makes DialogWatchAndWin the plain provider for the WeeklyAds panel type.
 */
#include "screens/adverts/DialogWatchAndWin.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterAdvertsFeature(ServiceStack&)
{
    Providers::Plain<DialogWatchAndWin>(PanelTypes::WeeklyAds);
}

} // namespace kestrova
