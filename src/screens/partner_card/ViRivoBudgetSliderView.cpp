/*
 * Turns earned and total budget into two rolling amounts, a handle position and a line of text.
 * ShowEarnings does the arithmetic through static helpers that touch no view, and InitData stores
 * the amounts before it starts the animations that read them. Labels and handle animate as
 * separate tween targets, so restarting one leaves the others running.
 */
#include "screens/partner_card/ViRivoBudgetSliderView.h"

#include "engine/tween/Tween.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"

namespace kestrova {

namespace {

constexpr Seconds SlideTime{0.5};

} // namespace

double ViRivoBudgetSliderView::RatioOf(qint64 claimedBudget, qint64 totalBudget)
{
    // No total, or more than it, would leave the handle off the bar.
    if (totalBudget <= 0)
        return claimedBudget > 0 ? 1 : 0;
    // 30 of 120 gives 0.25; 150 of 120 would give 1.25 and is held at 1.
    return std::clamp(double(float(claimedBudget) / float(totalBudget)), 0.0, 1.0);
}

qint64 ViRivoBudgetSliderView::OpenPrize(qint64 registration, qint64 fuel, qint64 most)
{
    return std::max<qint64>(most - registration - fuel, 0);
}

qint64 ViRivoBudgetSliderView::PriceFor(qint64 prize, qint64 basePrice, qint64 basePrize)
{
    // Multiplying before dividing keeps the fraction until the end: at 1000 per 300 of prize, a
    // prize of 50 gives 50000 / 300 = 166, while 1000 / 300 * 50 would give only 150.
    return basePrize == 0 ? 0 : basePrice * prize / basePrize;
}

void ViRivoBudgetSliderView::ShowEarnings(qint64 registration, qint64 fuel,
                                          const std::optional<ViRivoIntegrationBudgetDetail>& terms)
{
    const qint64 most = terms ? qint64(terms->MaxEarnableBudgetFromOil) : 0;
    InitData(registration + fuel, most);
    if (!terms)
        return;
    const qint64 prize = OpenPrize(registration, fuel, most);
    SetDescriptionText(PriceFor(prize, terms->BasePriceForOil, terms->BasePrizeForOil), prize);
}

void ViRivoBudgetSliderView::InitData(qint64 claimedBudget, qint64 totalBudget)
{
    _claimedBudget = claimedBudget;
    _totalBudget = totalBudget;
    UpdateSliderTexts();
    UpdateSliderValue();
}

void ViRivoBudgetSliderView::SetDescriptionText(qint64 price, qint64 prize)
{
    title2Text->SetText(Language::GetValue("FUEL_CARD_BUDGET_VIEW_DESC", FormatPrice(std::max<qint64>(price, 0), false),
                                           FormatPrice(std::max<qint64>(prize, 0))));
}

void ViRivoBudgetSliderView::UpdateSliderTexts()
{
    RollTo(claimedBudgetText, _shownClaimed, _claimedBudget);
    RollTo(totalBudgetText, _shownTotal, _totalBudget);
}

// The digits run up or down to the new amount.
void ViRivoBudgetSliderView::RollTo(Label* text, qint64& shown, qint64 amount)
{
    Tween::KillTarget(text);
    const qint64 from = shown;
    // The target is noted at once, so a call in the middle of a roll starts from the amount that
    // roll was heading for, not from the digits on screen.
    shown = amount;
    Tween::Value(text, double(from), double(amount), SlideTime, [text](double value) {
        text->SetText(FormatPrice(qint64(std::llround(value))));
    }).SetEase(QEasingCurve::OutQuad);
    text->SetText(FormatPrice(from));
}

void ViRivoBudgetSliderView::UpdateSliderValue()
{
    // The template places the handle by the ratio, so that a bar still being laid out ends in the right place.
    Tween::KillTarget(this);
    Tween::To(this, "ratio", RatioOf(_claimedBudget, _totalBudget), SlideTime);
}

} // namespace kestrova
