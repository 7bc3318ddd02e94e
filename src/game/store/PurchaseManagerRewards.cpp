/*
 * Applies what the server grants for a purchase and tells the player. OnPurchaseCompleted is the
 * entry: it turns a refusal into an error dialog, or else waits for the catalogue, reports to
 * analytics, updates the user's state, shows a popup and refreshes the store. The order matters,
 * because the reports compare the grant with the jokers and the budget as they were before it.
 * _buyStoreProduct hands the purchase over to CreateSuccessPopup, and closing a dialog raises
 * OnPurchaseDialogCompleted.
 */
#include "core/Async.h"
#include "core/Log.h"
#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/sound/SoundManager.h"
#include "game/squad/BudgetService.h"
#include "game/squad/JokerService.h"
#include "game/store/PurchaseManager.h"
#include "game/store/PurchaseReport.h"
#include "game/store/StoreViews.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserBudget.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

// Needs KPassAmount to be set already. With a reward of 500 per advert and an amount of 20, the
// maximum budget grows by 10000, say from 100000 to 110000, and the report carries the old 100000.
// Widening the first factor keeps the product from overflowing an int.
void GrantPassBudget(const PurchaseReport& report)
{
    BudgetService& budget = *BudgetService::Instance();
    const qint64 reward =
        qint64(UserBudget::Instance()->RewardAmountWatchWin()) * UserJokers::Instance()->KPassAmount();
    report.SendPass(reward, budget.GetMaxBudget());
    budget.SetMaxBudget(budget.GetMaxBudget() + reward);
}

// Runs after a purchase of any type. The weeks are stored first, since the check below reads them
// back. An unknown current week, absent weeks or weeks without the current one give the default
// state.
void GrantLegendWeeks(const DataBuyStoreProduct& purchase)
{
    LegendStatus::Instance()->SetVipWeeks(purchase.OwnedVipStates);
    const auto week = SessionWeek::Instance()->CurrentWeekId();
    const bool isLegend =
        week && LegendStatus::Instance()->VipWeeks() && LegendStatus::Instance()->VipWeeks()->Contains(*week);
    LegendStatus::Instance()->SetLegendState(isLegend ? LegendState::WorldClass : LegendState::Default);
}

void OpenSquadScreen()
{
    PanelService::OpenPanel(PanelTypes::CreateTeam, PanelCreateTeamProvider::Data{.isFromHome = false});
}

} // namespace

void PurchaseManager::CreateSuccessPopup(const QString& storeId)
{
    // A purchase is applied once. The legend gift shows a membership as bought without one.
    const std::optional<DataBuyStoreProduct> bought = std::exchange(_buyStoreProduct, std::nullopt);
    // Without a purchase an empty record takes its place, so the code below needs no second path.
    const DataBuyStoreProduct purchase = bought.value_or(DataBuyStoreProduct());
    const auto category = GetCategory(storeId);
    // A product whose category is unknown gets the popup too.
    if (!category || category->PackId != PackType::Legend) {
        DialogYesNo& dialog =
            StorePopups::Instance()->ShowSuccess(purchase.DataStoreSuccessPopup.value_or(DataStoreInfoPopup()));
        dialog.BtnYesClicked.Subscribe(this, [] { OpenSquadScreen(); });
        const auto type = GetProduct(storeId);
        if (type == ProductRefType::JokerTriple || type == ProductRefType::ProtectionCard ||
            type == ProductRefType::TriplePack)
            dialog.BtnNoClicked.Subscribe(this, [] { ActionQueueService::Instance()->TryInvokeNextAction(); });
        AnnounceWhenClosed(dialog);
    }
    // Has to come after SendNewJokers, which finds the new jokers by comparing with the list that
    // is replaced here.
    if (bought && purchase.OwnedJokers && JokerService::Instance()->IsReady())
        JokerService::Instance()->UpdateJokerList(purchase.OwnedJokers->OwnedJokersList());
}

Task<> PurchaseManager::OnPurchaseCompleted(std::optional<DataBuyStoreProduct> answer, ErrorByte error)
{
    if (error) {
        ShowErrorDialog(*error);
        OnPurchaseFailed.Raise();
        co_return;
    }
    const DataBuyStoreProduct purchase = Require(answer, "The purchase");
    // The product type and category come from the catalogue, which is absent until its first
    // answer and after a restart.
    co_await WaitUntil(this, [this] { return _dataStore.has_value(); });
    Log::Warning("[PurchaseManager] OnPurchaseCompleted");
    _buyStoreProduct = purchase;
    _selectedProduct.reset();

    const QString storeId = Text(purchase.ProductId);
    const auto type = GetProduct(storeId);
    Log::Warning("[PurchaseManager] type: {0}", type);
    // The grant may belong to something other than the last order. It is then reported as a plain
    // store purchase with an empty transaction id, instead of waiting for an unrelated payment.
    const bool wasOrdered = _order && _order->storeId == storeId;
    const PurchaseReport report(storeId, wasOrdered && _order->isSpecialOffer,
                                wasOrdered ? _order->payment : Completed(QString()));

    if (purchase.OwnedJokers) {
        if (type)
            report.SendNewJokers(*purchase.OwnedJokers);
        // Set even if the catalogue does not know the product; only the report needs its type.
        UserJokers::Instance()->SetHasKpass(purchase.OwnedJokers->HasKPass);
    }
    SoundManager::MainSoundAction({.primary = true, .secondary = true});
    SFXManager::SfxSoundAction(SfxSound::Joker);
    report.SendCompleted();

    if (type == ProductRefType::KPass) {
        // Sets the amount that GrantPassBudget multiplies and reports, so it must come first.
        GetKPassAdCount();
        GrantPassBudget(report);
        if (purchase.DataCustomPopup)
            CustomPopupCallback(*purchase.DataCustomPopup);
    } else {
        CreateSuccessPopup(storeId);
    }
    GrantLegendWeeks(purchase);

    OnPurchaseCompletedAction.Raise(purchase);
    co_await RefreshPurchaseManager();
}

// The player is told what went wrong in words, under the general title rather than a bare code; the code follows the
// words, since support asks for it once a purchase may have been charged.
void PurchaseManager::ShowErrorDialog(int code)
{
    // Code 7 looks for PURCHASE_ERROR_7 and falls back to the unknown-error text if the language
    // has no such key; the 7 is shown either way.
    const QString key = "PURCHASE_ERROR_" + QString::number(code);
    DialogOkay& dialog = Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                                       Language::GetValue(Language::HasKey(key) ? key : "PURCHASE_ERROR_UNKNOWN") +
                                           '\n' + Language::GetValue("ERROR_TITLE") + QString::number(code));
    dialog.Destroyed.Subscribe(this, [this] { OnPurchaseDialogCompleted.Raise(); });
}

void PurchaseManager::CustomPopupCallback(const DataCustomPopupPartnerShip& popup)
{
    DialogYesNo& dialog = StorePopups::Instance()->ShowSuccess(popup);
    AnnounceWhenClosed(dialog);
    // The panel number is copied, because the popup record need not live until the click. Zero
    // means that no panel is named, and the squad screen opens instead.
    dialog.BtnYesClicked.Subscribe(this, [panel = popup.OpenPanelType] {
        if (panel != 0)
            PanelService::OpenPanel(static_cast<PanelTypes>(panel));
        else
            OpenSquadScreen();
    });
}

void PurchaseManager::AnnounceWhenClosed(DialogYesNo& dialog)
{
    dialog.Destroyed.Subscribe(this, &PurchaseManager::AnnounceInNextFrame);
}

// Waiting a frame lets the dialog finish its destruction before listeners run, so they can open
// something new outside of it.
Task<> PurchaseManager::AnnounceInNextFrame()
{
    co_await NextFrame();
    OnPurchaseDialogCompleted.Raise();
}

} // namespace kestrova
