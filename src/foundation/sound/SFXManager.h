#pragma once

#include "core/Service.h"

namespace kestrova {

enum class SfxSound
{
    Button,
    OracleCoverClosing,
    OracleClickSound,
    Signal,
    Swipe,
    Star,
    Firework,
    Joker
};

/// Short sound effects, as long as the player has them switched on. Any number may overlap.
class SFXManager : public Service<SFXManager>
{
public:
    SFXManager();

    /// A value without a name plays the button's sound.
    static void SfxSoundAction(SfxSound status);
    static void ButtonClickSoundAction() { SfxSoundAction(SfxSound::Button); }
    /// Reads the effects switch and applies it. The settings call it when they have changed it.
    static void CheckSFXSettings();

private:
    bool _isSfxEnabled = false;
};

} // namespace kestrova
