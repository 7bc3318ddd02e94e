/*
 * Fills the partner's rates, each with two decimals, and opens the stored link on a tap; the
 * handler reads the link when tapped, so SetData may follow Registration.
 */
#include "screens/predictions/card/RateView.h"

#include "core/Culture.h"
#include "core/Log.h"
#include "platform/UrlOpener.h"

namespace kestrova {

void RateView::Registration()
{
    BaseView::Registration();
    if (button)
        button->Clicked.Subscribe(this, [this] { UrlOpener::Instance()->Open(_buttonUrl); });
}

void RateView::SetData(const std::optional<DataSeerMatchRates>& rates)
{
    // Without a record, the earlier texts and link stay in place.
    if (!rates) {
        Log::Error("DataSeerMatchRates is null");
        return;
    }
    homeRateText->SetText(Culture::Fixed(rates->HomeEstimationRate, 2));
    awayRateText->SetText(Culture::Fixed(rates->AwayEstimationRate, 2));
    drawRateText->SetText(Culture::Fixed(rates->DrawEstimationRate, 2));
    _buttonUrl = Text(rates->ButtonUrl);
    buttonText->SetText(Text(rates->ButtonText));
    headerText->SetText(Text(rates->titleText));
}

} // namespace kestrova
