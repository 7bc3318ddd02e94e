/*
 * Ties the mixer to the app's pause state and, if there is an audio output, feeds that output from
 * it. OpenOutput waits, loads the clips off the thread, hands them to the mixer and only then
 * opens the output.
 */
#include "engine/audio/AudioPlayer.h"

#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "platform/AudioOutput.h"

namespace kestrova {

namespace {
/// Long enough for the first screen to be drawn.
constexpr Seconds OutputOpeningDelay = 300ms;
} // namespace

AudioPlayer::AudioPlayer()
{
    AppLifecycle::Instance()->PauseChanged.Subscribe(this, [this](bool paused) { _mixer->SetPaused(paused); });
    if (AudioOutput::Instance())
        OpenOutput();
}

Task<> AudioPlayer::OpenOutput()
{
    co_await Delay(OutputOpeningDelay);
    const QString folder = AudioOutput::Folder() + "/sounds";
    AudioClips clips = co_await RunOffThread([folder] { return LoadAudioClips(folder); });
    if (clips.isEmpty()) {
        Log::Warning("[AudioPlayer] There are no sounds in {0}", folder);
        co_return;
    }
    _mixer->SetClips(std::move(clips));
    // The callback holds the mixer and not the player, so rendering does not reach into this
    // object.
    AudioOutput::Instance()->Open(AudioSampleRate, [mixer = _mixer](std::span<qint16> out) { mixer->Render(out); });
}

} // namespace kestrova
