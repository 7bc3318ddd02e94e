/*
 * Decides when the button may be seen and owns the one carousel it opens. Each arrival of initial
 * data hides the button, fetches the slides again and shows it only if there is a result; the
 * carousel is made on the first success and reused afterwards. The badge is counted again after
 * each fetch and whenever the carousel closes.
 */
#include "screens/partner_card/carousel/PartnershipButton.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "foundation/lookup/PartnershipHelper.h"
#include "foundation/views/Factory.h"
#include "screens/partner_card/carousel/PanelPartnership.h"
#include "session/GameManager.h"
#include "ui/panels/base/Canvases.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

constexpr auto PulseId = "partnership-button-pulse";

} // namespace

void PartnershipButton::Registration()
{
    MyUI::Registration();
    partnershipButton->Clicked.Subscribe(this, &PartnershipButton::OnPartnershipButtonClicked);
    GameManager::InitialDataReceivedAction.Subscribe(this, &PartnershipButton::OnInitialData);
    // Home is made once the first initial data is there, so that one is not waited for.
    OnInitialData();
}

void PartnershipButton::OnDestroy()
{
    // The carousel hangs under the canvas's parent and not under this button, so it has to be
    // destroyed explicitly.
    if (panelPartnership)
        panelPartnership->Destroy();
    MyUI::OnDestroy();
}

Task<> PartnershipButton::OnInitialData()
{
    SetActive(false);
    const CancellationToken token = _fetch.Renew();
    std::optional<DataPartnershipResult> result;
    try {
        co_await PartnershipHelper::Fetch();
        result = co_await PartnershipHelper::Get();
    } catch (const Error&) {
        // The button was hidden above, so after a failed fetch it simply stays hidden until
        // initial data comes again.
        co_return;
    }
    if (!result)
        co_return;
    SetActive(true);
    SetPanelPartnership();
    UpdatePartnershipNotification();
    // The button is already visible while the country's answer is awaited; the answer then keeps
    // it or hides it.
    co_await WaitUntil(
        this, [] { return UserIdentity::Instance()->IsCountryAllowed().has_value(); }, token);
    SetActive(*UserIdentity::Instance()->IsCountryAllowed());
}

void PartnershipButton::SetPanelPartnership()
{
    // Initial data can arrive more than once; a second carousel would also subscribe a second time
    // below.
    if (panelPartnership)
        return;
    QQuickItem* base = BaseCanvas::Instance();
    panelPartnership = Factory::GetObject<PanelPartnership>(base ? base->parentItem() : nullptr);
    if (!panelPartnership)
        return;
    panelPartnership->SetActive(false);
    // Slides are marked as seen while the carousel shows them, so the count is out of date by the
    // time it closes.
    panelPartnership->DeActivated.Subscribe(this, &PartnershipButton::UpdatePartnershipNotification);
}

void PartnershipButton::UpdatePartnershipNotification()
{
    const int unseen = PartnershipHelper::GetUnSeenCount();
    partnershipRedObject->setVisible(unseen > 0);
    partnershipRedObject->SetCount(unseen);
}

void PartnershipButton::OnPartnershipButtonClicked()
{
    EventPublisher::NotifyObservers("partnership_icon_click");
    if (panelPartnership)
        panelPartnership->SetActive(true);
}

void PartnershipButton::SetAnimation()
{
    Tween::KillId(PulseId, true);
    // Puts the picture back to its normal size, so that a restarted pulse does not begin from a
    // half-grown one.
    partnershipButtonImage->setScale(1);
    // One round takes 1.4 seconds: 0.5 growing, 0.2 resting, 0.5 shrinking and 0.2 resting.
    Tween::Sequence(partnershipButtonImage)
        .Append(Tween::Scale(partnershipButtonImage, 1.1, Seconds(0.5)).SetEase(QEasingCurve::InOutSine))
        .AppendInterval(Seconds(0.2))
        .Append(Tween::Scale(partnershipButtonImage, 1, Seconds(0.5)).SetEase(QEasingCurve::InOutSine))
        .AppendInterval(Seconds(0.2))
        .SetLoops(Tween::Forever)
        .SetId(PulseId);
}

} // namespace kestrova
