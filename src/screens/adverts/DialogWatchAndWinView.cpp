#include "screens/adverts/DialogWatchAndWinView.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "game/store/PurchaseManager.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

double ShareOf(int left, int allowed)
{
    return allowed > 0 ? std::clamp(double(left) / allowed, 0.0, 1.0) : 0;
}

} // namespace

void DialogWatchAndWinView::UpdateDescriptionTexts()
{
    const UserManager& user = *UserManager::Instance();
    const QString daily = Format("{0}/{1}", user.CurrentDailyAdCount(), user.MaxDailyAdCount());
    const QString weekly = Format("{0}/{1}", user.CurrentWeeklyAdCount(), user.MaxWeeklyAdCount());
    SetDailyLimit(Language::GetValue("TXT_PANEL_WATCANDWIN_DESC1") + daily);
    SetWeeklyLimit(Language::GetValue("TXT_PANEL_WATCANDWIN_DESC2") + weekly);
    SetDailyShare(ShareOf(user.CurrentDailyAdCount(), user.MaxDailyAdCount()));
    SetWeeklyShare(ShareOf(user.CurrentWeeklyAdCount(), user.MaxWeeklyAdCount()));
    btnWatchAd->SetText(_isAdRequested ? Language::GetValue("TXT_WATCH_NOT_READY_ADS")
                                       : Format("{0} ({1})", Language::GetValue("WATCH_WIN_WATCH_NOW_BUTTON"), daily));

    SetTitle(State() == WatchAndWinState::KpassActivePreWatch
                 ? Language::GetValue("TXT_DIALOG_WATCH_AND_WIN_TITLE")
                 : Language::GetValue("TXT_PANEL_WATCANDWIN_TITLE_CALLBACk", FormatPrice(user.AdWatchBudget())));
    SetDescription(Language::GetValue("TXT_WATCH_WIN_REWARD_EACH", FormatPrice(user.RewardAmountWatchWin())));
    if (KPassActive()) {
        PurchaseManager::Instance()->GetKPassAdCount();
        SetKPassDescription(Language::GetValue("TXT_WATCH_WIN_KPASS",
                                               FormatPrice(qint64(user.RewardAmountWatchWin()) * user.KPassAmount())));
    }
}

void DialogWatchAndWinView::SetWatchButtonWatchNowText()
{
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
    SetKPassActive(State() != WatchAndWinState::KpassPassivePostWatch);
    if (const auto pass = store.GetProductFromStore(ProductRefType::KPass))
        _kPassProductId = pass->Id;
    const QString price = PurchaseManager::PriceText(_kPassProductId);
    btnBuyKpass->SetText(price.isEmpty() ? Language::GetValue("TXT_STORE_BUY") : price);

    btnWatchAd->Clicked.Subscribe(this, &DialogWatchAndWinView::OnWatch);
    btnBuyKpass->Clicked.Subscribe(this, &DialogWatchAndWinView::OnBuy);
    btnClose->Clicked.Subscribe(this, [this] { OnClose.Raise(); });
    store.OnPurchaseFailed.Subscribe(this, &DialogWatchAndWinView::UpdateBuyButton);
    // The limits may arrive only after the view has opened.
    UserManager::Instance()->AdWatchBudgetChanged.Subscribe(this, &DialogWatchAndWinView::UpdateDescriptionTexts);
    SetWatchButtonWatchNowText();
}

void DialogWatchAndWinView::UpdateBuyButton()
{
    btnBuyKpass->SetInteractable(_kPassProductId && !_isAdRequested && !UserManager::Instance()->HasKpass());
}

void DialogWatchAndWinView::OnWatch()
{
    _isAdRequested = true;
    btnWatchAd->SetInteractable(false);
    btnClose->SetInteractable(false);
    UpdateBuyButton();
    UpdateDescriptionTexts();
    OnBtnWatchAdClicked.Raise();
}

void DialogWatchAndWinView::OnBuy()
{
    btnBuyKpass->SetInteractable(false);
    PurchaseManager::Instance()->Purchase(Require(_kPassProductId, "The pass"), std::nullopt, "watch_and_win");
}

} // namespace kestrova
