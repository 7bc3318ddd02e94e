/*
 * Drives one advert from request to result. Registration opens the offer view if the store has the
 * pass and otherwise requests the advert at once; the view's watch button leads to the same
 * ShowRewardedAd. From there the flow goes to ReportWatch, to OnAdFailed, or closes on an
 * exception. _view holds the one open view, and _adLoaded tells both OpenFromButton and OnDestroy
 * that the request is no longer pending.
 */
#include "screens/adverts/DialogWatchAndWin.h"

#include "core/Async.h"
#include "core/Log.h"
#include "foundation/language/Language.h"
#include "game/adverts/AdLimitService.h"
#include "game/store/PurchaseManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/info/DialogWatchAddRemainingTime.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserBudget.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

Task<> ShowAdvertWarning()
{
    return Dialogs::ShowWarning(Language::GetValue("TXT_DIALOG_DAILYLOGIN_ERROR_DESC"),
                                Language::GetValue("TXT_DIALOG_DAILYLOGIN_ERROR_TITLE"))
        .Closed();
}

Task<> ShowRemainingTime(const char* titleKey, const char* descriptionKey, TypesWatchAndWin limit)
{
    auto& dialog = Require(PanelService::CreateDialog<DialogWatchAddRemainingTime>(), "The dialog");
    dialog.SetAutoClose(true);
    dialog.SetTitle(Language::GetValue(titleKey));
    dialog.SetDescription(Language::GetValue(descriptionKey));
    dialog.SetTypesWatchAndWin(limit);
    return dialog.Closed();
}

} // namespace

DialogWatchAndWin& DialogWatchAndWin::Open(const QString& source, AdScreenName screen)
{
    // Set before the dialog exists, because Registration may request the advert without waiting
    // for a tap. The source can follow later, as ReportWatch reads it only after the advert.
    IronSourceManager::SetScreenName(screen);
    DialogWatchAndWin& host = Require(PanelService::CreateDialog<DialogWatchAndWin>(), "The dialog");
    host.SetAdSource(source);
    return host;
}

// The source is taken by value and the controls as QPointer, because the coroutine outlives the
// call and the controls may be destroyed while it waits.
Task<> DialogWatchAndWin::OpenFromButton(QString source, AdScreenName screen, QPointer<Button> button,
                                         QPointer<Label> title)
{
    const QPointer dialog = &Open(source, screen);
    if (!button || !title)
        co_return;
    button->SetInteractable(false);
    // The same test as in Registration: without the pass the advert is requested immediately, so
    // the label can already say so.
    if (!PurchaseManager::Instance()->IsProductExist(ProductRefType::KPass))
        title->SetText(Language::GetValue("TXT_WATCH_NOT_READY_ADS"));
    // Three things end the wait: the dialog is destroyed, it is hidden, or its advert has started
    // or failed.
    co_await WaitUntil(button, [dialog] { return !dialog || !dialog->isVisible() || dialog->AdLoaded(); });
    if (button)
        button->SetInteractable(true);
}

void DialogWatchAndWin::Registration()
{
    Dialog::Registration();
    PurchaseManager& store = *PurchaseManager::Instance();
    store.OnPurchaseDialogCompleted.Subscribe(this, &DialogWatchAndWin::OnPurchaseAttemptEnded);
    PanelService::PanelActivated.Subscribe(this, [this](PanelTypes type, MyUI*, const PanelData&) {
        if (type == PanelTypes::Onset)
            DeActivate();
    });

    // Starts a fetch when no limits are stored yet; nobody waits for it, and a later fetch asks again.
    SucceedsElseWarns(AdLimitService::Instance()->GetUserAdLimit(), "The advert limits could not be fetched");
    // Read once and kept, so that ReportWatch and OnAdFailed follow the same branch that the flow
    // began with.
    _isKPassExist = store.IsProductExist(ProductRefType::KPass);
    if (_isKPassExist)
        ShowView(WatchAndWinState::KpassActivePreWatch);
    else
        ShowRewardedAd();
}

void DialogWatchAndWin::OnDestroy()
{
    Dialog::OnDestroy();
    // Once the advert has started or failed there is no pending load left to cancel.
    if (!_adLoaded)
        _loading.Cancel();
}

void DialogWatchAndWin::ShowView(WatchAndWinState state)
{
    CloseView();
    SetWaiting(false);
    _view = &Require(PanelService::CreateDialog<DialogWatchAndWinView>(this, state), "The view");
    _view->OnBtnWatchAdClicked.Subscribe(this, &DialogWatchAndWin::ShowRewardedAd);
    _view->OnClose.Subscribe(this, &DialogWatchAndWin::DeActivate);
}

void DialogWatchAndWin::CloseView()
{
    // _view is cleared before the view is deactivated, so code that runs during DeActivate() finds
    // no open view, and a second call does nothing.
    if (const auto view = std::exchange(_view, nullptr))
        view->DeActivate();
}

Task<> DialogWatchAndWin::ShowRewardedAd()
{
    // Reset for each request, since the result view lets the user watch another advert. The
    // spinner is needed only without a view; an open view shows its own loading text.
    _adLoaded = false;
    SetWaiting(!_view);
    // The callback may come after the dialog has gone, hence the guarded pointer.
    const auto onStarted = [host = QPointer(this)] {
        if (host)
            host->OnAdStarted();
    };
    try {
        const RewardedAdPayload payload = co_await IronSourceManager::Instance()->ShowRewardedAdAsync(
            "watch_500", _loading.Token(), {.onAdStarted = onStarted});
        // A reported advert error is a normal result and doesn't throw. Both branches are awaited
        // inside the try, so an exception from either also closes the dialog.
        co_await (payload.HasError() ? OnAdFailed() : ReportWatch());
    } catch (...) {
        // Mostly the advert was left before its reward.
        DeActivate();
        throw;
    }
}

void DialogWatchAndWin::OnAdStarted()
{
    CloseView();
    SetWaiting(true);
    _adLoaded = true;
}

Task<> DialogWatchAndWin::ReportWatch()
{
    // The server has to accept the watch before observers are told and the result is shown.
    if (!co_await Succeeds(AdLimitService::Instance()->SetUserAdLimit())) {
        co_await ExplainRefusal();
        DeActivate();
        co_return;
    }
    AdLimitService::SendAllEventObservers(AdSource());
    // The pass is offered after the advert only if the store has it and the user doesn't own it
    // yet.
    const bool offersPass = _isKPassExist && !UserJokers::Instance()->HasKpass();
    ShowView(offersPass ? WatchAndWinState::KpassActivePostWatch : WatchAndWinState::KpassPassivePostWatch);
}

Task<> DialogWatchAndWin::ExplainRefusal()
{
    // Without loaded limits the counts below would explain nothing, so the flow closes without a
    // message.
    if (!AdLimitService::Instance()->IsReady())
        return Completed();
    SetWaiting(false);
    UserBudget::Instance()->SetIsWatchEarnClaimed(true);
    // The weekly limit is tested first: with 0 left in both, the user sees the weekly wait. With 3
    // weekly and 0 daily left it is the daily one, and with both above 0 the general warning.
    if (UserBudget::Instance()->CurrentWeeklyAdCount() < 1)
        return ShowRemainingTime("TXT_DIALOG_WATCH_WIN_REWARDS_TO_USE_HEADER",
                                 "TXT_DIALOG_WATCH_WIN_REWARDS_TO_USE_DESCRIPTION", TypesWatchAndWin::Weekly);
    if (UserBudget::Instance()->CurrentDailyAdCount() < 1)
        return ShowRemainingTime("TXT_DIALOG_WATCH_WIN_REWARDS_TO_USE_HEADER_DAILY",
                                 "TXT_DIALOG_WATCH_NOT_WIN_REWARDS_TO_USE_DESCRIPTION", TypesWatchAndWin::Daily);
    return ShowAdvertWarning();
}

Task<> DialogWatchAndWin::OnAdFailed()
{
    // A failure ends the wait in OpenFromButton too, and does so before the warning is closed.
    _adLoaded = true;
    SetWaiting(false);
    co_await ShowAdvertWarning();
    if (_isKPassExist)
        ShowView(WatchAndWinState::KpassActivePreWatch);
    else
        DeActivate();
}

Task<> DialogWatchAndWin::OnPurchaseAttemptEnded()
{
    // The old view goes first, so the new one is built after the fresh limits have arrived or
    // failed to.
    CloseView();
    SetWaiting(true);
    // Limits that could not be fetched leave the last ones shown.
    co_await SucceedsElseWarns(AdLimitService::Instance()->FetchUserAdLimit(),
                               "The advert limits could not be fetched");
    ShowView(WatchAndWinState::KpassPassivePostWatch);
}

} // namespace kestrova
