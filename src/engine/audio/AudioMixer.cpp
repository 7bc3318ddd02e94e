/*
 * Mixes music layers and effects sample by sample. The steering calls only change state under the
 * mutex, such as clips, voices and the goals of ramps, and Render uses that state under the same
 * mutex. For each sample, NextMusic sums the layers and blends in the filtered sound, NextEffects
 * sums the voices, and both are scaled by their bus's gain. The private helpers take no lock and
 * rely on their caller's.
 */
#include "engine/audio/AudioMixer.h"

#include "core/Error.h"

#include <numbers>

namespace kestrova {

namespace {

constexpr Seconds MuteTime = 30ms;
constexpr Seconds FilterTime = 400ms;
/// Bounds the work when effects are started faster than they end, or while nothing renders.
constexpr size_t MaxEffects = 32;

/// How far a one-pole filter with this cut-off follows its input in one sample.
float PoleAt(float hertz)
{
    // At 32000 samples a second, 140 Hz gives about 0.027 and 1100 Hz about 0.194.
    return 1 - std::exp(-2 * std::numbers::pi_v<float> * hertz / AudioSampleRate);
}

} // namespace

void AudioMixer::Ramp::MoveTo(float level, Seconds duration)
{
    goal = level;
    // Spread over at least one sample, so a duration of zero arrives at the next sample. From 0 to
    // 1 in 30 ms takes 960 steps.
    step = std::abs(goal - value) / std::max(1.0f, static_cast<float>(duration.count() * AudioSampleRate));
}

float AudioMixer::Ramp::Next()
{
    // Bounded by the goal, so that a rounded step cannot carry the value past it.
    value = value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
    return value;
}

void AudioMixer::SetClips(AudioClips clips)
{
    const std::scoped_lock lock(_mutex);
    _clips = std::move(clips);
    for (auto& [clip, layer] : _layers) {
        // Layers started before there were clips get their samples here. The position must
        // restart, as the old one may lie beyond the new length.
        layer.samples = _clips.value(clip);
        layer.position = 0;
    }
}

void AudioMixer::StartLayer(const QString& clip)
{
    const std::scoped_lock lock(_mutex);
    MusicLayer& layer = _layers[clip];
    layer.samples = _clips.value(clip);
    layer.playing = true;
}

void AudioMixer::FadeLayer(const QString& clip, float volume, Seconds duration)
{
    const std::scoped_lock lock(_mutex);
    // Makes the layer if it is new, so a fade may be set before the layer is started.
    _layers[clip].volume.MoveTo(volume, duration);
}

void AudioMixer::SetMusicFiltered(bool filtered)
{
    const std::scoped_lock lock(_mutex);
    _filterShare.MoveTo(filtered ? 1 : 0, FilterTime);
}

void AudioMixer::PlayEffect(const QString& clip)
{
    const std::scoped_lock lock(_mutex);
    // Comes before the check of the name, so an unknown clip fails only when the effect would have
    // been played.
    if (_clips.isEmpty() || _paused || _effects.size() >= MaxEffects)
        return;
    if (!_clips.contains(clip))
        throw Error("There is no sound {0}", clip);
    _effects.push_back({_clips.value(clip)});
}

void AudioMixer::SetMuted(AudioBus bus, bool muted)
{
    const std::scoped_lock lock(_mutex);
    Gain(bus).MoveTo(muted ? 0 : 1, MuteTime);
}

void AudioMixer::SetPaused(bool paused)
{
    const std::scoped_lock lock(_mutex);
    _paused = paused;
}

void AudioMixer::Render(std::span<qint16> out)
{
    const std::scoped_lock lock(_mutex);
    if (_paused) {
        std::ranges::fill(out, 0);
        return;
    }
    for (qint16& sample : out) {
        const float mix = NextMusic() * Gain(AudioBus::Music).Next() + NextEffects() * Gain(AudioBus::Effects).Next();
        sample = static_cast<qint16>(std::clamp(mix, -32768.0f, 32767.0f));
    }
    // Left until the block is done; until then NextEffects skips the voices that have ended.
    std::erase_if(_effects, [](const Voice& effect) { return effect.position == effect.samples.size(); });
}

float AudioMixer::NextMusic()
{
    float sum = 0;
    for (auto& [clip, layer] : _layers) {
        // Moves on before the layer may be skipped, so a fade keeps its time even without samples.
        const float volume = layer.volume.Next();
        if (!layer.playing || layer.samples.isEmpty())
            continue;
        sum += layer.samples.at(layer.position) * volume;
        layer.position = (layer.position + 1) % layer.samples.size();
    }
    // The filter runs even while its share is 0, so its memory already follows the music when it
    // is faded in.
    return std::lerp(sum, Muffled(sum), _filterShare.Next());
}

float AudioMixer::NextEffects()
{
    float sum = 0;
    for (Voice& effect : _effects)
        if (effect.position < effect.samples.size())
            sum += effect.samples.at(effect.position++);
    return sum;
}

float AudioMixer::Muffled(float sample)
{
    static const float highPassPole = PoleAt(140);
    static const float lowPassPole = PoleAt(1100);
    // Keeps the filters' memory from decaying into denormal numbers, which are slow.
    constexpr float Floor = 1e-6f;

    // Follows the low part of the sound; taking it away on the next line is the high-pass.
    _rumble += highPassPole * (sample + Floor - _rumble);
    sample += Floor - _rumble;
    for (float& stage : _lowPass)
        sample = stage += lowPassPole * (sample + Floor - stage);
    return sample;
}

} // namespace kestrova
