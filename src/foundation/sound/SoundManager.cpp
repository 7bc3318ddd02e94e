#include "foundation/sound/SoundManager.h"

#include "engine/audio/AudioPlayer.h"
#include "foundation/storage/LocalPrefs.h"

namespace kestrova {

namespace {

struct MusicLayer
{
    const char* clip;
    float fullVolume;
};

constexpr std::array<MusicLayer, 3> MusicLayers{{{"theme_1", 0.40f}, {"theme_2", 0.34f}, {"theme_3", 0.26f}}};
constexpr Seconds LayerFadeTime = 1.2s;

bool IsMusicSwitchedOn()
{
    return LocalPrefs::GetInt(PlayerPrefConstants::MAIN_MUSIC_STATUS, 1) == 1;
}

} // namespace

SoundManager::SoundManager()
{
    CheckMainSoundSettings();
}

void SoundManager::MainSoundAction(MusicLayerChoice layers)
{
    if (!Instance())
        return;
    Instance()->_layers = layers;
    AudioMixer& mixer = AudioPlayer::Instance()->Mixer();
    mixer.SetMusicFiltered(layers.filtered);
    for (const MusicLayer& layer : MusicLayers) {
        const bool heard = &layer == &MusicLayers.front() ? layers.primary : layers.secondary;
        if (Instance()->_isMainSoundEnable)
            mixer.StartLayer(layer.clip);
        mixer.FadeLayer(layer.clip, heard ? layer.fullVolume : 0, LayerFadeTime);
    }
}

void SoundManager::SetMainMute(bool isActivate, bool isFilter)
{
    if (!Instance())
        return;
    AudioPlayer::Instance()->Mixer().SetMuted(AudioBus::Music, !isActivate);
    if (isActivate)
        MainSoundAction({.primary = true, .secondary = true, .filtered = isFilter});
}

void SoundManager::RestoreMusic()
{
    SetMainMute(IsMusicSwitchedOn());
}

void SoundManager::CheckMainSoundSettings()
{
    Instance()->_isMainSoundEnable = IsMusicSwitchedOn();
    RestoreMusic();
}

} // namespace kestrova
