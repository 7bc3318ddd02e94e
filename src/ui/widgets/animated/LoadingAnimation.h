#pragma once

#include "engine/controls/Picture.h"
#include "net/MyObject.h"

namespace kestrova {

/// Shows the art `loading-0`, `loading-1` ... one after another.
class LoadingAnimation : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, mImage)
    /// Pictures a second at speed 1.
    SETTING(int, frameRate, 37)
    SETTING(double, speed, 0)
    SETTING(bool, loop, false)

public:
    /// Goes on from where it stopped.
    void Play() { SetUpdating(_frameCount > 0); }

protected:
    void AfterInitialize() override;
    void OnUpdate(Seconds delta) override;

private:
    int _frameCount = 0;
    int _currentFrame = 0;
    Seconds _elapsedTime{};
};

} // namespace kestrova
