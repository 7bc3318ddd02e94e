/*
 * Shows a refused pick in an error dialog, with the refusal's own text unless the budget was too
 * small, in which case the text names the amount available.
 */
#include "game/squad/PickRefusal.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "game/squad/BudgetService.h"
#include "game/squad/SquadService.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

void ShowPickRefusal(SetSquadErrorCodes refusal, qint64 freedPrice)
{
    QString reason = Language::GetValue(refusal);
    if (refusal == SetSquadErrorCodes::InsufficientBudget) {
        const int squadIndex = SquadService::Instance()->VirtualSquadIndex();
        // With 3 left and a replaced footballer priced at 5, the dialog names 8.
        const qint64 available = BudgetService::Instance()->GetVirtualRemainingBudget(squadIndex) + freedPrice;
        reason = Language::GetValue("TXT_DIALOG_NO_BUDGET_WITH_VALUE", FormatPrice(available));
    }
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"), reason);
}

} // namespace kestrova
