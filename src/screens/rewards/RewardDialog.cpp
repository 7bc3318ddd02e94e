/*
 * Plays the reveal as one tween sequence when the dialog registers, and at the end of the prize's
 * tween sets the revealed state and calls OnRevealed, where subclasses can go on. The button leads
 * to OnOk for one click only, so a double click cannot close the dialog twice.
 */
#include "screens/rewards/RewardDialog.h"

#include <cmath>
#include <numbers>

namespace kestrova {

void RewardDialog::Registration()
{
    Dialog::Registration();
    okButton->Clicked.SubscribeOnce(this, &RewardDialog::OnOk);
    PlayReveal();
}

void RewardDialog::PlayReveal()
{
    constexpr Seconds Start = 500ms;
    // The burst comes at 850 ms and the prize is complete at 1450 ms, when the callback fires; the
    // confetti runs on until 3050 ms.
    constexpr Seconds Burst = Start + 350ms;
    constexpr Seconds PrizeTime = 600ms;
    constexpr double ShakeDegrees = 4;
    constexpr int Swings = 5;

    // The sine covers five half swings and is zero at phase 0 and 1, so the content ends upright.
    const auto shake = [this](double phase) {
        content->setRotation(ShakeDegrees * std::sin(phase * Swings * std::numbers::pi));
    };
    Tween::Sequence(this)
        .Insert(Start, Tween::Scale(ball, 1.25, 350ms))
        .Insert(Burst - 200ms, Tween::Value(this, 0, 1, 200ms, shake).SetEase(Ease::InQuad))
        .Insert(Burst, Tween::Scale(ball, 0, 200ms))
        .Insert(Burst, Tween::Fade(ball, 0, 200ms))
        .Insert(Burst, Tween::To(this, "confetti", 1.0, 2200ms).SetEase(Ease::Linear))
        .Insert(Burst, Tween::To(this, "prize", 1.0, PrizeTime).SetEase(Ease::OutBack))
        .InsertCallback(Burst + PrizeTime, [this] {
            SetRevealed(true);
            OnRevealed();
        });
}

} // namespace kestrova
