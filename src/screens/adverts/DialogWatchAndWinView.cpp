/*
 * Presents the remaining adverts and the pass offer, and hands the decisions to its host.
 * Registration reads the variant, wires the buttons and ends by putting the view into its idle
 * state. A tap on watch sets _isAdRequested, locks the buttons and raises an event that the host
 * answers by requesting the advert. Both update methods derive everything from that flag and the
 * shared user state, so they can be run again whenever the budget changes.
 */
#include "screens/adverts/DialogWatchAndWinView.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "game/store/PurchaseManager.h"
#include "user/state/UserBudget.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

double ShareOf(int left, int allowed)
{
    // Converting before the division keeps the fraction: 3 of 4 gives 0.75, where integers would
    // give 0. The clamp turns 5 of 4 into 1, and a limit of 0 gives 0 instead of a division by
    // zero.
    return allowed > 0 ? std::clamp(double(left) / allowed, 0.0, 1.0) : 0;
}

} // namespace

void DialogWatchAndWinView::UpdateDescriptionTexts()
{
    const QString daily =
        Format("{0}/{1}", UserBudget::Instance()->CurrentDailyAdCount(), UserBudget::Instance()->MaxDailyAdCount());
    const QString weekly =
        Format("{0}/{1}", UserBudget::Instance()->CurrentWeeklyAdCount(), UserBudget::Instance()->MaxWeeklyAdCount());
    SetDailyLimit(Language::GetValue("TXT_PANEL_WATCANDWIN_DESC1") + daily);
    SetWeeklyLimit(Language::GetValue("TXT_PANEL_WATCANDWIN_DESC2") + weekly);
    SetDailyShare(ShareOf(UserBudget::Instance()->CurrentDailyAdCount(), UserBudget::Instance()->MaxDailyAdCount()));
    SetWeeklyShare(ShareOf(UserBudget::Instance()->CurrentWeeklyAdCount(), UserBudget::Instance()->MaxWeeklyAdCount()));
    // The daily count appears here as well, for example "(3/5)", so the button text has to be
    // rebuilt with the limits.
    btnWatchAd->SetText(_isAdRequested ? Language::GetValue("TXT_WATCH_NOT_READY_ADS")
                                       : Format("{0} ({1})", Language::GetValue("WATCH_WIN_WATCH_NOW_BUTTON"), daily));

    SetTitle(State() == WatchAndWinState::KpassActivePreWatch
                 ? Language::GetValue("TXT_DIALOG_WATCH_AND_WIN_TITLE")
                 : Language::GetValue("TXT_PANEL_WATCANDWIN_TITLE_CALLBACk",
                                      FormatPrice(UserBudget::Instance()->AdWatchBudget())));
    SetDescription(
        Language::GetValue("TXT_WATCH_WIN_REWARD_EACH", FormatPrice(UserBudget::Instance()->RewardAmountWatchWin())));
    if (KPassActive()) {
        PurchaseManager::Instance()->GetKPassAdCount();
        // Widened before multiplying, because the product can exceed an int: 50,000,000 times 50
        // is 2,500,000,000, above the limit of 2,147,483,647.
        SetKPassDescription(Language::GetValue("TXT_WATCH_WIN_KPASS",
                                               FormatPrice(qint64(UserBudget::Instance()->RewardAmountWatchWin()) *
                                                           UserJokers::Instance()->KPassAmount())));
    }
}

void DialogWatchAndWinView::SetWatchButtonWatchNowText()
{
    // Cleared first, since both update calls below read it.
    _isAdRequested = false;
    btnWatchAd->SetInteractable(true);
    btnClose->SetInteractable(true);
    UpdateBuyButton();
    UpdateDescriptionTexts();
}

void DialogWatchAndWinView::Registration()
{
    Dialog::Registration();
    PurchaseManager& store = *PurchaseManager::Instance();
    // Has to precede the final call of this method, because UpdateDescriptionTexts fills in the
    // pass text only while this is set.
    SetKPassActive(State() != WatchAndWinState::KpassPassivePostWatch);
    // If the store has no pass, the id stays nil and UpdateBuyButton keeps the button off.
    if (const auto pass = store.GetProductFromStore(ProductRefType::KPass))
        _kPassProductId = pass->Id;
    const QString price = PurchaseManager::PriceText(_kPassProductId);
    btnBuyKpass->SetText(price.isEmpty() ? Language::GetValue("TXT_STORE_BUY") : price);

    btnWatchAd->Clicked.Subscribe(this, &DialogWatchAndWinView::OnWatch);
    btnBuyKpass->Clicked.Subscribe(this, &DialogWatchAndWinView::OnBuy);
    // Only raises the event: the host closes the whole flow, not just this view.
    btnClose->Clicked.Subscribe(this, [this] { OnClose.Raise(); });
    // Turns the buy button back on after OnBuy has switched it off.
    store.OnPurchaseFailed.Subscribe(this, &DialogWatchAndWinView::UpdateBuyButton);
    // The limits may arrive only after the view has opened.
    UserBudget::Instance()->AdWatchBudgetChanged.Subscribe(this, &DialogWatchAndWinView::UpdateDescriptionTexts);
    SetWatchButtonWatchNowText();
}

void DialogWatchAndWinView::UpdateBuyButton()
{
    btnBuyKpass->SetInteractable(_kPassProductId && !_isAdRequested && !UserJokers::Instance()->HasKpass());
}

void DialogWatchAndWinView::OnWatch()
{
    _isAdRequested = true;
    btnWatchAd->SetInteractable(false);
    btnClose->SetInteractable(false);
    UpdateBuyButton();
    UpdateDescriptionTexts();
    // Raised last, when the view is already locked, because the host may close this view in
    // response.
    OnBtnWatchAdClicked.Raise();
}

void DialogWatchAndWinView::OnBuy()
{
    // Switched off at once so that a second tap can't start another purchase. Require holds
    // because the button is usable only with an id.
    btnBuyKpass->SetInteractable(false);
    PurchaseManager::Instance()->Purchase(Require(_kPassProductId, "The pass"), std::nullopt, "watch_and_win");
}

} // namespace kestrova
