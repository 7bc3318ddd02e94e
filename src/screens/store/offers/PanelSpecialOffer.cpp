/*
 * Works through a queue of bundles with one card on show at a time. Init refills the queue, and
 * NextBundle removes the present card and hands the next bundle to ShowCard. The close button, the
 * ground, the card's closeOffer and the end of its timer lead back to NextBundle, while a purchase
 * or a game restart closes the panel.
 */
#include "screens/store/offers/PanelSpecialOffer.h"

#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "session/GameManager.h"

namespace kestrova {

void PanelSpecialOffer::Registration()
{
    InnerPanel::Registration();
    buttonClose->SetActive(false);
    buttonClose->Clicked.Subscribe(this, &PanelSpecialOffer::NextBundle);
    buttonBG->Clicked.Subscribe(this, &PanelSpecialOffer::NextBundle);
    GameManager::GameRestartAction.Subscribe(this, [this] { DeActivate(); });
}

void PanelSpecialOffer::Init(const OptionalList<DataBundle>& bundles)
{
    _bundleQueue.assign(Items(bundles).begin(), Items(bundles).end());
    NextBundle();
}

void PanelSpecialOffer::NextBundle()
{
    if (_currentSpecialOfferView) {
        OfferClosed.Raise();
        _currentSpecialOfferView->Destroy();
        _currentSpecialOfferView = nullptr;
    }
    // A bundle without a product has nothing to sell, so it is dropped before a card is made for
    // it.
    while (!_bundleQueue.empty() && !_bundleQueue.front().Product)
        _bundleQueue.pop_front();
    if (_bundleQueue.empty()) {
        DeActivate();
        return;
    }
    DataBundle bundle = std::move(_bundleQueue.front());
    _bundleQueue.pop_front();
    ShowCard(std::move(bundle));
}

Task<> PanelSpecialOffer::ShowCard(DataBundle bundle)
{
    buttonClose->SetActive(false);
    SetEntrance(0);
    auto* view = Templates::Instance()->Create<SpecialOfferView>(specialOfferParent, EnumNumber(bundle.BundleType));
    if (!view)
        throw Error("The offer card has no template.");
    _currentSpecialOfferView = view;
    view->closeOffer.Subscribe(this, &PanelSpecialOffer::NextBundle);
    const QPointer<SpecialOfferView> shown = view;
    co_await view->SetVisual(
        std::move(bundle), [this] { NextBundle(); },
        [this](const DataBuyStoreProduct& record) { OnPurchased(record); });
    // NextBundle can run while SetVisual waits for pictures; if another card has taken over, that
    // card's own ShowCard call drives the entrance.
    if (shown != _currentSpecialOfferView)
        co_return;
    co_await Tween::Value(this, 0, 1, 300ms, [this](double value) { SetEntrance(value); })
        .SetEase(QEasingCurve::OutBack)
        .Finished({});
    buttonClose->SetActive(true);
}

} // namespace kestrova
