#include "foundation/sound/SFXManager.h"

#include "core/Error.h"
#include "engine/audio/AudioPlayer.h"
#include "foundation/storage/LocalPrefs.h"

namespace kestrova {

namespace {

const char* FindAudioClip(SfxSound status)
{
    static constexpr std::array Clips{"button", "oracle_cover", "oracle_click", "signal",
                                      "swipe",  "star",         "firework",     "joker"};
    const auto index = static_cast<size_t>(status);
    return Clips[index < Clips.size() ? index : 0];
}

} // namespace

SFXManager::SFXManager()
{
    CheckSFXSettings();
}

void SFXManager::SfxSoundAction(SfxSound status)
{
    if (Instance() && Instance()->_isSfxEnabled)
        Guarded([status] { AudioPlayer::Instance()->Mixer().PlayEffect(FindAudioClip(status)); });
}

void SFXManager::CheckSFXSettings()
{
    const bool enabled = LocalPrefs::GetInt(PlayerPrefConstants::SOUND_EFFECT_STATUS, 1) == 1;
    Instance()->_isSfxEnabled = enabled;
    AudioPlayer::Instance()->Mixer().SetMuted(AudioBus::Effects, !enabled);
}

} // namespace kestrova
