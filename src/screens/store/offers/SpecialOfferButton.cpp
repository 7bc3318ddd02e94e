/*
 * Keeps the offer button's visibility, countdown and look in step with the server's bundles and
 * the remote configuration. Registration starts with the button hidden, queues the popup and
 * subscribes to bundle answers and configuration changes. An answer restarts the timer, and the
 * timer's end requests the bundles again, which closes the loop. The popup's path runs from the
 * action queue through ShowPopup, which waits for billing, to OpenPopup, which lasts as long as
 * the panel. Both paths read the bundle list that PurchaseManager holds.
 */
#include "screens/store/offers/SpecialOfferButton.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/time/TimerCheck.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerManager.h"
#include "platform/commerce/Billing.h"
#include "session/GameManager.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "ui/loading/PanelLoading.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kestrova {

namespace {

// Empty when there are no bundles, which callers take to mean that there is nothing to count down
// to. Ends of 300, 120 and 200 give 120.
std::optional<qint64> EarliestEnd(const OptionalList<DataBundle>& bundles)
{
    std::optional<qint64> earliest;
    for (const DataBundle& bundle : Items(bundles))
        earliest = earliest ? std::min<qint64>(*earliest, bundle.EndDate) : bundle.EndDate;
    return earliest;
}

/// The seasonal look holds while the configuration switches it on and its end, if it has one, has not come.
bool IsSeasonal(const FirebaseRemoteConfigService& config)
{
    const auto value = config.TryGetConfig(RemoteConfigKeys::RamadanEvent);
    if (!value)
        return false;
    // The value is an object, or the same as a JSON text.
    const QJsonObject settings =
        value->isString() ? QJsonDocument::fromJson(value->toString().toUtf8()).object() : value->toObject();
    if (!settings.value("isActive").toBool())
        return false;
    // A missing or unreadable date becomes 0, and a value below 1 means that the look has no end.
    const qint64 expireDate = settings.value("expireDate").toInteger();
    const auto now = TimerCheck::ServerTime();
    // While the server time is unknown the look stays on. The end itself still counts: with an end
    // of 500 it holds at 500 and is gone at 501.
    return expireDate < 1 || !now || expireDate >= *now;
}

// Input is held back by covering the screen with the loading panel; without such a panel this does
// nothing.
void SetInput(bool enabled)
{
    if (PanelLoading* loading = PanelLoading::Instance()) {
        if (enabled)
            loading->DeActivate();
        else
            loading->Activate();
    }
}

} // namespace

void SpecialOfferButton::Registration()
{
    MyUI::Registration();
    SetButtonVisible(false);
    SetCurrentContent(defaultContent);
    GameManager::GameRestartAction.Subscribe(this, &SpecialOfferButton::Dispose);
    buttonOpen->Clicked.Subscribe(this, &SpecialOfferButton::OnButtonClicked);
    ActionQueueService::Instance()->Enqueue({"SpecialOffers", this, [this] { return ShowPopup(); }, TargetPanel::Home,
                                             [] { return UserManager::Instance()->IsInitialized(); }},
                                            Priority::SpecialOffers);
    // Every bundle answer redraws the offer, also those to the store's own requests.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetBundles>(this, &SpecialOfferButton::OnBundles);
    if (auto* config = FirebaseRemoteConfigService::Instance()) {
        config->OnConfigSet.Subscribe(this, &SpecialOfferButton::ApplySeasonalLook);
        // The configuration may have arrived before this button subscribed, in which case
        // OnConfigSet alone would leave the default look in place.
        if (config->CurrentStatus() != RemoteConfigStatus::None)
            ApplySeasonalLook();
    }
}

void SpecialOfferButton::SetCurrentContent(QQuickItem* content)
{
    defaultContent->setVisible(content == defaultContent);
    ramadanContent->setVisible(content == ramadanContent);
}

void SpecialOfferButton::ApplySeasonalLook()
{
    SetCurrentContent(IsSeasonal(*FirebaseRemoteConfigService::Instance()) ? ramadanContent : defaultContent);
}

void SpecialOfferButton::OnButtonClicked()
{
    PanelService::OpenPanel(PanelTypes::SpecialOffer);
}

bool SpecialOfferButton::StartTimerTowardsEarliestEnd()
{
    const auto end = EarliestEnd(PurchaseManager::Instance()->DataBundleList());
    if (!end) {
        timer->StopTimer();
        return false;
    }
    // The answer to this request comes back through OnBundles, which sets the timer for the next
    // end.
    timer->StartTimer(*end, [] { ServerManager::Instance()->Send<Opcodes::GetBundles>(); });
    return true;
}

void SpecialOfferButton::OnBundles(const OptionalList<DataBundle>& bundles, std::optional<std::uint8_t> error)
{
    // A failed answer leaves the button and its running timer as they were.
    if (error)
        return;
    // The end is taken from PurchaseManager's list, not from the answer passed in, so this relies
    // on that list being up to date here.
    const bool running = StartTimerTowardsEarliestEnd();
    SetButtonVisible(!Items(bundles).empty() && running);
}

void SpecialOfferButton::SetButtonVisible(bool visible)
{
    SetActive(visible);
    if (vfx)
        vfx->setVisible(visible);
    SetPartnerButtonPosition(visible);
}

Task<> SpecialOfferButton::ShowPopup()
{
    // Offers that never came must not hold the popups behind them.
    if (!PurchaseManager::Instance()->DataBundleList())
        co_return;
    SetInput(false);
    // The wait ends when billing is ready or after PriceWait, whichever comes first; the popup
    // goes on in both cases.
    const Seconds limit = FrameLoop::Instance()->Time() + PriceWait;
    try {
        co_await WaitUntil(
            this, [limit] { return Billing::Instance()->IsReady() || FrameLoop::Instance()->Time() >= limit; });
    } catch (...) {
        // Without this, a wait that ends in an exception would leave the loading panel over the
        // screen.
        SetInput(true);
        throw;
    }
    SetInput(true);
    // The list is read again because it can have changed during the wait.
    const bool visible = !Items(PurchaseManager::Instance()->DataBundleList()).empty();
    SetButtonVisible(visible);
    if (!visible)
        co_return;
    if (!StartTimerTowardsEarliestEnd()) {
        SetButtonVisible(false);
        co_return;
    }
    co_await OpenPopup();
}

// Passes on just the bundles marked CanSee, and opens no panel when there are none. The button's
// visibility does not depend on that mark.
Task<> SpecialOfferButton::OpenPopup()
{
    std::vector<DataBundle> seen;
    for (const DataBundle& bundle : Items(PurchaseManager::Instance()->DataBundleList())) {
        if (bundle.CanSee)
            seen.push_back(bundle);
    }
    if (seen.empty())
        co_return;
    const QPointer<MyUI> panel =
        co_await PanelService::OpenPanel(PanelTypes::SpecialOffer, PanelSpecialOfferProvider::Data{std::move(seen)});
    // Waiting for the panel to close keeps this task, and so the queue's action, running while the
    // offers are on show.
    if (panel && !IsDoomed(panel))
        co_await NextRaise(panel.data(), panel->DeActivated);
}

} // namespace kestrova
