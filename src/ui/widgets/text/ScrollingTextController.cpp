/*
 * Lays out a text and, where it is too wide, moves the strip in an endless tween. A new text, a
 * new width, being shown or a change of `still` leads to StartOver(), which stops the old run,
 * waits for the end of the frame and only then measures.
 */
#include "ui/widgets/text/ScrollingTextController.h"

namespace kestrova {

namespace {
constexpr double MarqueeSpeedDivisor = 10;
}

void ScrollingTextController::UpdateData(const QString& text, const QString& shortText)
{
    _text = text;
    _shortText = shortText;
    label->SetText(text);
    StartOver();
}

void ScrollingTextController::geometryChange(const QRectF& now, const QRectF& before)
{
    SceneObject::geometryChange(now, before);
    if (IsAwake() && now.width() != before.width())
        StartOver();
}

Task<> ScrollingTextController::StartOver()
{
    if (!label)
        co_return;
    if (_still)
        ShowWhatFits();
    Stop();
    if (_still || !isVisible() || Text().isEmpty())
        co_return;
    // Renewing cancels the wait of an earlier call, so of several calls in a frame only the last
    // goes on.
    co_await EndOfFrame(_layout.Renew());
    Stop(); // centres the text anew: its font may have followed the box since

    const double textWidth = label->implicitWidth();
    const bool fits = textWidth <= width();
    isCentered = isCentered && fits;
    if (animationType == Continuous && (!fits || isLooping)) {
        const double start = isCentered ? (width() - textWidth) / 2 : 0;
        SetDoubled(true);
        // A text 120 wide with a spacing of 5 runs from 0 to -125, where the copy has taken the
        // text's place.
        Scroll(start, start - textWidth - _spacing);
    } else if (!fits) {
        // A text of 150 in a box of 100 stops at -50, its right end at the box's edge.
        Scroll(0, width() - textWidth);
    }
}

void ScrollingTextController::Scroll(double from, double to)
{
    // A text 200 wide at speed 100 takes 200 / 100 / 10 = 0.2 seconds.
    const Seconds pass(isSpeedBased ? label->implicitWidth() / speed / MarqueeSpeedDivisor : duration);
    strip->setX(from);
    _tween = Tween::Sequence(this)
                 .Append(Tween::MoveX(strip, to, pass).SetEase(Ease::Linear))
                 .AppendInterval(Seconds(interval))
                 .SetLoops(Tween::Forever, animationType == Yoyo ? LoopType::Yoyo : LoopType::Restart)
                 .SetDelay(Seconds(startDelay));
}

void ScrollingTextController::Stop()
{
    _layout.Renew();
    _tween.Kill();
    SetDoubled(false);
    strip->setX(std::max(0.0, (width() - label->implicitWidth()) / 2));
}

void ScrollingTextController::ShowWhatFits()
{
    label->SetText(_text);
    if (!_shortText.isEmpty() && label->implicitWidth() > width())
        label->SetText(_shortText);
}

} // namespace kestrova
