/*
 * Moves two bars, a background and an icon to close, open or half open the curtain, and stops
 * drawing the layers beneath while it is fully closed. The public methods set the state first and
 * then hand a tween to Play, which replaces the running movement. Changes of the bars, opacity and
 * visibility lead to CoverLayersBelow, which decides afresh each time. An awaited movement may
 * also end because another replaced it, so its end does not prove that the curtain is open or
 * closed.
 */
#include "session/curtain/TransitionPanelHandler.h"

#include "core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "foundation/language/Language.h"

#include <QRandomGenerator>

namespace kestrova {

namespace {

// Counts both the texts looked up in OnCreate and the range of the random index in RotateTips, so
// the two stay in step.
constexpr int TipCount = 5;
constexpr Seconds TipPeriod = 5s;
constexpr Seconds ActivateDuration = 500ms;
constexpr Seconds DeactivateDuration = 500ms;
constexpr Ease ActivateEase = Ease::OutSine;
constexpr Ease DeactivateEase = Ease::InSine;

} // namespace

void TransitionPanelHandler::OnCreate()
{
    KeepAcrossScenes();
    // Read before the icon is hidden: half opening fades back to this value, which would otherwise
    // be 0.
    _partnerIconInitialAlpha = partnerIcon->opacity();
    partnerIcon->setOpacity(0);

    QStringList tips;
    for (int number = 1; number <= TipCount; ++number)
        tips.append(Language::GetValue(Format("TXT_PANEL_SPLASH_TXT_{0}", number)));
    RotateTips(tips);

    const auto cover = [this] { CoverLayersBelow(); };
    connect(this, &TransitionPanelHandler::headerShiftChanged, &_layersWatch, cover);
    connect(this, &TransitionPanelHandler::bottomShiftChanged, &_layersWatch, cover);
    for (QQuickItem* item : {static_cast<QQuickItem*>(this), background}) {
        connect(item, &QQuickItem::visibleChanged, &_layersWatch, cover);
        connect(item, &QQuickItem::opacityChanged, &_layersWatch, cover);
    }
    // The signals report only changes, so the state at the start needs a call of its own.
    CoverLayersBelow();
}

void TransitionPanelHandler::OnDestroy()
{
    // The layers belong to the stage, so they must not stay undrawn once the curtain is gone.
    DrawLayersBelow(true);
}

void TransitionPanelHandler::CoverLayersBelow()
{
    // One gap is enough to draw the layers. While the curtain closes with its background at 0.98
    // they are still drawn; they stop only when both shifts are 0 and both opacities have reached
    // 1.
    DrawLayersBelow(!isVisible() || _isHalfOpen || HeaderShift() != 0 || BottomShift() != 0 || opacity() < 1 ||
                    background->opacity() < 1);
}

void TransitionPanelHandler::DrawLayersBelow(bool drawn)
{
    const Stage& stage = *Stage::Instance();
    for (int layer = 0; layer < int(Layer::Curtain); ++layer)
        SetDrawn(stage.LayerItem(Layer(layer)), drawn);
}

Task<> TransitionPanelHandler::Activate()
{
    // Must be cleared before Play, because CoverLayersBelow draws the layers for as long as it is
    // set.
    _isHalfOpen = false;
    SetActive(true);
    SetBlocksInput(true);
    // Input is blocked from the first frame, but the idle animation waits until the bars have met.
    return Play(MoveBars(0, 0, ActivateDuration, ActivateEase)
                    .Join(Tween::Fade(background, 1, ActivateDuration).SetEase(ActivateEase))
                    .Join(Tween::Fade(partnerIcon, 0, ActivateDuration).SetEase(ActivateEase))
                    .OnComplete([this] { SetRun(true); }),
                "Closing");
}

Task<> TransitionPanelHandler::Deactivate(bool halfOpen)
{
    // This way does nothing unless the curtain is half open, so a fully closed curtain stays
    // closed.
    if (halfOpen)
        return ClearHalfOpenStatus(false);
    _isHalfOpen = false;
    SetRun(false);
    return Play(MoveBars(MoveDistance, MoveDistance, DeactivateDuration, DeactivateEase)
                    .Join(Tween::Fade(background, 0, DeactivateDuration).SetEase(DeactivateEase))
                    .OnComplete([this] { SetActive(false); }),
                "Opening");
}

Task<> TransitionPanelHandler::ActivateHalfOpen()
{
    if (std::exchange(_isHalfOpen, true))
        return Completed();
    SetActive(true);
    SetRun(false);
    SetBlocksInput(false);
    // The bars stop at 500 - 125 = 375 and 500 - 50 = 450. The background's fade is shortened by
    // what is left of it: from an opacity of 0.4 it takes 200 ms, and from 0 no time.
    return Play(MoveBars(MoveDistance - HalfOpenHeader, MoveDistance - HalfOpenBottom, ActivateDuration, ActivateEase)
                    .Join(Tween::Fade(background, 0, ActivateDuration * background->opacity()).SetEase(ActivateEase))
                    .Join(Tween::Fade(partnerIcon, _partnerIconInitialAlpha, ActivateDuration).SetEase(ActivateEase))
                    .SetEase(ActivateEase),
                "Opening halfway");
}

// From the half-open position of 375 the movement takes 500 ms * (1 - 375 / 500) = 125 ms; an
// instant one takes none. At the end it undoes what ActivateHalfOpen changed, the input that was
// let through and the visible icon.
Task<> TransitionPanelHandler::ClearHalfOpenStatus(bool instant)
{
    if (!std::exchange(_isHalfOpen, false))
        return Completed();
    // The bars keep their usual speed over the distance that remains.
    const Seconds duration = DeactivateDuration * (instant ? 0 : 1 - HeaderShift() / MoveDistance);
    return Play(MoveBars(MoveDistance, MoveDistance, duration, DeactivateEase).OnComplete([this] {
        SetActive(false);
        SetBlocksInput(true);
        partnerIcon->setOpacity(0);
    }),
                "Opening from halfway");
}

Task<> TransitionPanelHandler::RotateTips(QStringList tips)
{
    for (;;) {
        textInfo->SetText(tips[QRandomGenerator::global()->bounded(TipCount)]);
        co_await Delay(TipPeriod);
        // A new text would cost a frame even while the curtain is hidden.
        co_await WaitUntil(this, [this] { return isVisible(); });
    }
}

// Join runs the second bar alongside the first, and the fades that callers join run with them.
Tween TransitionPanelHandler::MoveBars(double header, double bottom, Seconds duration, Ease ease)
{
    return Tween::Sequence(this)
        .Append(Tween::To(this, "headerShift", header, duration).SetEase(ease))
        .Join(Tween::To(this, "bottomShift", bottom, duration).SetEase(ease));
}

Task<> TransitionPanelHandler::Play(Tween movement, const char* what)
{
    Log::Info("[TransitionPanelHandler] {0}", what);
    // The new movement is stored before the old one is killed, so whatever resumes on the kill
    // already finds the new one in place.
    std::exchange(_movement, movement).Kill();
    // Half opening starts from where the closed curtain stands.
    CoverLayersBelow();
    return movement.GetTask();
}

} // namespace kestrova
