#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/ServerSwitches.h"

namespace kestrova {

void NewDialogViRivoEarnedBudgetasas::Registration()
{
    Dialog::Registration();
    btnOk->Clicked.Subscribe(this, [this] {
        BtnOkClicked.Raise(this);
        CloseIfAutomatic();
    });
    btnClose->Clicked.Subscribe(this, [this] {
        BtnOkClicked.Raise(this);
        DeActivate();
    });
    btnTournament->Clicked.Subscribe(this, [this] {
        PanelService::OpenPanel(PanelTypes::ArenaRanking);
        DeActivate();
    });
    btnTournament->SetActive(ServerSwitches::Instance()->IsArenaActive());
    EnvironmentVariable::Construction()->SetArena();
}

NewDialogViRivoEarnedBudgetasas*
NewDialogViRivoEarnedBudgetasas::ShowEarnedBudget(const std::optional<ViRivoEarnedBudget>& data, ErrorByte error)
{
    const bool failed = error || !data;
    auto* dialog = PanelService::CreateDialog<NewDialogViRivoEarnedBudgetasas>(failed ? ViRivoType::Warning
                                                                                      : ViRivoType::EarnedBudget);
    if (!dialog)
        return nullptr;
    if (failed) {
        dialog->SetTitle(Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
        dialog->SetDescription(
            Language::GetValue(QString("TXT_PANEL_BUDGET_MANAGMENT_FUEL_CARD_ERROR_%1").arg(error.value_or(0))));
    } else {
        dialog->SetTitle(Language::GetValue("TXT_DIALOG_CONGRATULATIONS_TITLE"));
        dialog->SetDescription(data->TotalPurchase != 0
                                   ? Language::GetValue("TXT_DIALOG_PANEL_EARNED_PARTNER_CARD_BUDGET_DESCRIPTION",
                                                        data->TotalPurchase, FormatPrice(data->TotalPurchaseBudget))
                                   : Language::GetValue("TXT_PANEL_BUDGET_MANAGEMENT_FUEL_CARD_NOT_SHOPPING_WEEKLY"));
        dialog->SetIntegration(data->IsIntegrationBudgetCreated);
    }
    dialog->SetExplosion(!failed);
    dialog->BtnOkClicked.Subscribe(dialog, [](NewDialogViRivoEarnedBudgetasas* shown) { shown->DeActivate(); });
    return dialog;
}

} // namespace kestrova
