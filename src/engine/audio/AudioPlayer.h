#pragma once

#include "core/Service.h"
#include "core/Task.h"
#include "engine/audio/AudioMixer.h"

namespace kestrova {

/// Owns the mixer and, once start-up is over, feeds it to the platform's audio output. Without one all is silent.
class AudioPlayer : public Service<AudioPlayer>
{
public:
    AudioPlayer();

    AudioMixer& Mixer() const { return *_mixer; }

private:
    Task<> OpenOutput();

    /// Shared with the audio thread, which may outlive the player.
    std::shared_ptr<AudioMixer> _mixer = std::make_shared<AudioMixer>();
};

} // namespace kestrova
