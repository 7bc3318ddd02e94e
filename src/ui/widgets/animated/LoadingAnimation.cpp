/*
 * Plays numbered pictures as a frame animation. AfterInitialize() finds the number of frames by
 * trying names from 0 until one is missing, so a gap in the numbering ends the set.
 */
#include "ui/widgets/animated/LoadingAnimation.h"

#include "core/Log.h"
#include "engine/controls/PictureCache.h"

namespace kestrova {

namespace {

QString LoadingArt(int frame)
{
    return Format("loading-{0}", frame);
}

} // namespace

void LoadingAnimation::AfterInitialize()
{
    MyObject::AfterInitialize();
    while (PictureCache::HasArt(LoadingArt(_frameCount)))
        ++_frameCount;
    if (_frameCount == 0)
        Log::Warning("Resimler yüklenirken hata oluştu");
    Play();
}

void LoadingAnimation::OnUpdate(Seconds delta)
{
    const Seconds timePerFrame(1.0 / frameRate);
    _elapsedTime += delta * speed;
    if (_elapsedTime < timePerFrame)
        return;
    // Subtracting one frame's time instead of zeroing keeps the remainder, so the average rate
    // holds although an update advances at most one picture.
    _elapsedTime -= timePerFrame;
    if (_currentFrame + 1 == _frameCount && !loop) {
        SetUpdating(false);
        return;
    }
    _currentFrame = (_currentFrame + 1) % _frameCount;
    mImage->SetArt(LoadingArt(_currentFrame));
}

} // namespace kestrova
