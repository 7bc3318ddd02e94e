/*
 * Adds the services of the squad, store, advert and tutorial parts to the given stack. For billing
 * and adverts it first looks whether an instance exists and adds the desktop's one only if there
 * is none.
 */
#include "game/GameServices.h"

#include "game/adverts/AdLimitService.h"
#include "game/adverts/IronSourceManager.h"
#include "game/adverts/desktop/DesktopAdvertService.h"
#include "game/squad/BudgetService.h"
#include "game/squad/FootballerFilter.h"
#include "game/squad/FootballerPlayerForSuggestionService.h"
#include "game/squad/JokerService.h"
#include "game/squad/PointCalculationService.h"
#include "game/squad/SquadService.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "game/squad/aftersave/SquadSavePopup.h"
#include "game/store/DesktopBilling.h"
#include "game/store/PurchaseManager.h"
#include "game/tutorial/TutorialManager.h"

namespace kestrova {

void AddGameServices(ServiceStack& services)
{
    services.Add<JokerService>();
    services.Add<BudgetService>();
    services.Add<FootballerPlayerForSuggestionService>();
    services.Add<PointCalculationService>();
    services.Add<SquadService>();
    services.Add<FootballerFilter>();
    services.Add<SquadSavePopup>();
    services.Add<PopupAfterSaveSquad>();

    // The desktop's stand-ins need the stage and the web helper, so they come only now, where the platform has none.
    if (!Billing::Instance())
        services.Add<DesktopBilling>();
    // A platform's own service has to exist before this call, or the desktop's one is added beside
    // it.
    if (!AdvertService::Instance())
        services.Add<DesktopAdvertService>();
    services.Add<PurchaseManager>();
    // Its constructor begins the start-up of adverts at once where they are available.
    services.Add<IronSourceManager>();
    // Its constructor does no more than hook itself up; Initialize() later subscribes to
    // PurchaseManager, which must exist by then.
    services.Add<AdLimitService>();
    services.Add<TutorialManager>();
}

} // namespace kestrova
