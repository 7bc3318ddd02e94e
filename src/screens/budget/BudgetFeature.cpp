#include "screens/budget/PanelBudgetManagment.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterBudgetFeature(ServiceStack&)
{
    Providers::Plain<PanelBudgetManagment>(PanelTypes::Budget);
}

} // namespace kestrova
