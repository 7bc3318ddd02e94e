#pragma once

#include "core/Service.h"

namespace kestrova {

/// What was last asked of the music.
struct MusicLayerChoice
{
    bool primary = false;
    bool secondary = false;
    bool filtered = false;

    bool operator==(const MusicLayerChoice&) const = default;
};

/// The background music: three layers of one theme that screens fade in and out, and a filter that muffles them.
class SoundManager : public Service<SoundManager>
{
public:
    SoundManager();

    /// Fades layer 1 in or out by `primary`, and layers 2 and 3 by `secondary`; `filtered` muffles them.
    static void MainSoundAction(MusicLayerChoice layers);
    static MusicLayerChoice CurrentLayers() { return Instance() ? Instance()->_layers : MusicLayerChoice(); }
    /// Off silences the layers, which play on; on also fades all of them in.
    static void SetMainMute(bool isActivate, bool isFilter = false);
    /// SetMainMute() with the player's music switch, as after an advert.
    static void RestoreMusic();
    /// Reads the music switch and applies it. The settings call it when they have changed it.
    static void CheckMainSoundSettings();

private:
    bool _isMainSoundEnable = false;
    MusicLayerChoice _layers;
};

} // namespace kestrova
