/*
 * Adds the budget listener to the services and registers the budget screen under
 * PanelTypes::Budget.
 */
#include "screens/budget/BudgetListener.h"
#include "screens/budget/PanelBudgetManagment.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterBudgetFeature(ServiceStack& services)
{
    services.Add<BudgetListener>();
    Providers::Plain<PanelBudgetManagment>(PanelTypes::Budget);
}

} // namespace kestrova
