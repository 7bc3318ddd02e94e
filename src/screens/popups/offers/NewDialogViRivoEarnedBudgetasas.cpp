/*
 * Shows how a fuel card check ended: with a failure, a payment or nothing new. ShowEarnedBudget
 * creates the matching variant, fills it and returns it, or null if there is no dialog.
 * TellsOfPayment alone decides on title, text and celebration, which keeps the three in agreement.
 */
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/ServerSwitches.h"

namespace kestrova {

namespace {

// Whether the answer tells of a payment: budget, with the fill-ups or the sign-up that it is for.
bool TellsOfPayment(const ViRivoEarnedBudget& data)
{
    // A budget of 50 with no fill-up and no sign-up is no payment; with two fill-ups, or with the
    // sign-up, it is.
    return data.TotalPurchaseBudget != 0 && (data.TotalPurchase != 0 || data.IsIntegrationBudgetCreated);
}

// What this answer paid: fill-ups, the card's sign-up, both, or nothing new since the last check.
QString PaidText(const ViRivoEarnedBudget& data)
{
    if (!TellsOfPayment(data))
        return Language::GetValue("TXT_PANEL_BUDGET_MANAGEMENT_FUEL_CARD_NOT_SHOPPING_WEEKLY");
    const QString paid = FormatPrice(data.TotalPurchaseBudget);
    // Past the check above there is a fill-up, a sign-up or both. So no sign-up means fill-ups
    // only, and a sign-up with 0 fill-ups means the sign-up only.
    if (!data.IsIntegrationBudgetCreated)
        return Language::GetValue("TXT_DIALOG_PANEL_EARNED_PARTNER_CARD_BUDGET_DESCRIPTION", data.TotalPurchase, paid);
    if (data.TotalPurchase == 0)
        return Language::GetValue("TXT_DIALOG_PANEL_EARNED_PARTNER_CARD_SIGN_UP", paid);
    return Language::GetValue("TXT_DIALOG_PANEL_EARNED_PARTNER_CARD_SIGN_UP_AND_FUEL", data.TotalPurchase, paid);
}

} // namespace

void NewDialogViRivoEarnedBudgetasas::Registration()
{
    Dialog::Registration();
    btnOk->Clicked.Subscribe(this, [this] {
        BtnOkClicked.Raise(this);
        CloseIfAutomatic();
    });
    btnClose->Clicked.Subscribe(this, [this] {
        // The same event as for OK, so a subscriber cannot tell the two buttons apart.
        BtnOkClicked.Raise(this);
        DeActivate();
    });
    // This way out raises no BtnOkClicked.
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
    // A missing answer counts as a failure even without an error code; `data` is read only where
    // this is false.
    const bool failed = error || !data;
    auto* dialog = PanelService::CreateDialog<NewDialogViRivoEarnedBudgetasas>(failed ? ViRivoType::Warning
                                                                                      : ViRivoType::EarnedBudget);
    if (!dialog)
        return nullptr;
    if (failed) {
        dialog->SetTitle(Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
        // Error 3 gives a key that ends in _3; a missing answer without a code gives one that ends
        // in _0.
        dialog->SetDescription(
            Dialogs::RefusalText(QString("TXT_PANEL_BUDGET_MANAGMENT_FUEL_CARD_ERROR_%1").arg(error.value_or(0))));
    } else {
        dialog->SetTitle(Language::GetValue(TellsOfPayment(*data) ? "TXT_DIALOG_CONGRATULATIONS_TITLE"
                                                                  : "TXT_DIALOG_PANEL_FUEL_CHECK_TITLE"));
        dialog->SetDescription(PaidText(*data));
        dialog->SetIntegration(data->IsIntegrationBudgetCreated);
    }
    // Only a payment is celebrated.
    dialog->SetExplosion(!failed && TellsOfPayment(*data));
    // Makes OK close the dialog whether or not the caller subscribes as well.
    dialog->BtnOkClicked.Subscribe(dialog, [](NewDialogViRivoEarnedBudgetasas* shown) { shown->DeActivate(); });
    return dialog;
}

} // namespace kestrova
