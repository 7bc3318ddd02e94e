#pragma once

#include "core/Clock.h"
#include "engine/audio/AudioClips.h"

#include <array>
#include <map>
#include <mutex>
#include <span>

namespace kestrova {

enum class AudioBus
{
    Music,
    Effects
};

/// Mixes looping music layers and one-shot effects into one stream. The main thread steers it while the audio thread
/// renders. Every change of level is ramped, so nothing clicks.
class AudioMixer
{
public:
    /// Until it has clips, layers wait at their beginning and effects are dropped.
    void SetClips(AudioClips clips);

    /// Loops the clip, unless it is looping already. It is silent until it is faded in.
    void StartLayer(const QString& clip);
    void FadeLayer(const QString& clip, float volume, Seconds duration);
    /// Passes the music through a high-pass and a low-pass filter.
    void SetMusicFiltered(bool filtered);
    /// Fails if there is no such clip.
    void PlayEffect(const QString& clip);

    /// What is muted plays on unheard.
    void SetMuted(AudioBus bus, bool muted);
    /// What is paused stands still.
    void SetPaused(bool paused);

    /// Fills `out` with the next samples.
    void Render(std::span<qint16> out);

private:
    /// A level that moves to its goal in even steps, one for each sample.
    struct Ramp
    {
        void MoveTo(float level, Seconds duration);
        float Next();

        float value = 0;
        float goal = value;
        float step = 0;
    };

    struct Voice
    {
        AudioSamples samples;
        qsizetype position = 0;
    };

    struct MusicLayer : Voice
    {
        bool playing = false;
        Ramp volume;
    };

    float NextMusic();
    float NextEffects();
    float Muffled(float sample);
    Ramp& Gain(AudioBus bus) { return _gains[static_cast<size_t>(bus)]; }

    std::mutex _mutex;
    AudioClips _clips;
    std::map<QString, MusicLayer> _layers;
    std::vector<Voice> _effects;
    std::array<Ramp, 2> _gains{{{1}, {1}}};
    Ramp _filterShare;
    float _rumble = 0;
    std::array<float, 2> _lowPass{};
    bool _paused = false;
};

} // namespace kestrova
