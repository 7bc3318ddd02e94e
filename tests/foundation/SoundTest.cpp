/*
 * Plays music and effects into a fake speaker and compares peak levels. A test calls Start with
 * the two switches, drives the managers through their static calls and reads the outcome with
 * Peak. Each Peak renders the next span of sound, so the order and length of these calls matter.
 * The clip and filter tests go round the managers, to the files and the mixer themselves.
 */
#include "ServicesRig.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioPlayer.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/AudioOutput.h"

namespace kestrova {

/// Listens to the real clips through an output that renders only when asked.
class SoundTest : public ServicesRig
{
public:
    // Stores both switches before the sound services are added, so that they are there to be read
    // from the start. The source comes only some time after the first step, hence the wait.
    void Start(int music, int effects)
    {
        LocalPrefs::Set("MainMusicStatus", music);
        LocalPrefs::Set("SoundEffectStatus", effects);
        services.Add<AudioPlayer>();
        services.Add<SoundManager>();
        services.Add<SFXManager>();
        Step();
        EXPECT_FALSE(ear.source);
        ASSERT_TRUE(RunUntil([this] { return bool(ear.source); }));
    }

    int Peak(Seconds span) { return ear.Peak(span); }

    // Initialised after the rig's constructor and before the test body, so the speaker is
    // registered by the time Start adds AudioPlayer.
    FakeSpeaker& ear = services.Add<FakeSpeaker>();
};

TEST_F(SoundTest, MusicFollowsItsSwitchTheScreensAndThePause)
{
    Start(0, 1);
    SoundManager::MainSoundAction({.primary = true, .secondary = true});
    EXPECT_EQ(Peak(0.5s), 0);

    LocalPrefs::Set("MainMusicStatus", 1);
    // What was chosen while the switch was off is heard now, without being chosen again.
    SoundManager::CheckMainSoundSettings();
    EXPECT_THAT(Peak(2s), testing::AllOf(testing::Gt(5000), testing::Lt(30000)));

    lifecycle.SetPaused(true);
    EXPECT_EQ(Peak(0.1s), 0);
    lifecycle.SetPaused(false);

    SoundManager::MainSoundAction(MusicLayerChoice{});
    // An empty choice lets the music die away: it is still heard within these 1.3 s, and gone
    // after them.
    EXPECT_GT(Peak(1.3s), 1000);
    EXPECT_EQ(Peak(0.1s), 0);

    SoundManager::RestoreMusic();
    EXPECT_GT(Peak(0.5s), 500);
    // Passing false is what silences the music. The 0.05 s after it are discarded, so that a tail
    // does not count.
    SoundManager::SetMainMute(false);
    Peak(0.05s);
    EXPECT_EQ(Peak(0.1s), 0);
}

TEST_F(SoundTest, EveryEffectSoundsOnceUnlessSwitchedOff)
{
    Start(0, 1);
    // The ninth has no name, and plays the button's sound.
    for (int sound = 0; sound < 9; ++sound) {
        SFXManager::SfxSoundAction(static_cast<SfxSound>(sound));
        EXPECT_GT(Peak(2s), 4000) << sound;
        // Silence here shows that the effect ended within its 2 s and cannot be counted for the
        // next one.
        EXPECT_EQ(Peak(0.01s), 0) << sound;
    }
    LocalPrefs::Set("SoundEffectStatus", 0);
    SFXManager::CheckSFXSettings();
    SFXManager::ButtonClickSoundAction();
    EXPECT_EQ(Peak(0.1s), 0);
    LocalPrefs::Set("SoundEffectStatus", 1);
    SFXManager::CheckSFXSettings();
    Peak(0.5s);
    SFXManager::ButtonClickSoundAction();
    EXPECT_GT(Peak(0.1s), 4000);
}

// Every file is heard (its RMS above -36 dBFS) and keeps headroom (its peak over 1 dB below full scale).
TEST(SoundFiles, AreAudibleAndUnclipped)
{
    const AudioClips clips = LoadAudioClips(AudioOutput::Folder() + "/sounds");
    QStringList names = clips.keys();
    names.sort();
    EXPECT_EQ(names.join(' '),
              "button firework joker oracle_click oracle_cover signal star swipe theme_1 theme_2 theme_3");
    for (const auto& [name, samples] : clips.asKeyValueRange()) {
        ASSERT_FALSE(samples.isEmpty()) << name.toStdString();
        double energy = 0;
        int peak = 0;
        for (const qint16 sample : samples) {
            // Summed as double, since two full-scale squares of 2^30 already overflow an int.
            energy += double(sample) * sample;
            peak = std::max(peak, std::abs(int(sample)));
        }
        EXPECT_GT(std::sqrt(energy / samples.size()), 500) << name.toStdString();
        EXPECT_LT(peak, 29000) << name.toStdString();
    }
}

TEST_F(SoundTest, TheFilterKeepsOnlyTheMiddleOfTheRange)
{
    // The tone's amplitude is 10000, so the bounds read as gains: under a quarter at 30 Hz, over
    // three quarters at 400 Hz, under a tenth at 5000 Hz.
    const auto filteredPeak = [this](double hertz) {
        AudioSamples tone(AudioSampleRate);
        for (int index = 0; index < tone.size(); ++index)
            tone[index] = static_cast<qint16>(10000 * std::sin(2 * M_PI * hertz * index / AudioSampleRate));
        AudioMixer mixer;
        mixer.SetClips({{"tone", tone}});
        mixer.StartLayer("tone");
        mixer.FadeLayer("tone", 1, 0s);
        mixer.SetMusicFiltered(true);
        ear.Open(AudioSampleRate, [&](std::span<qint16> out) { mixer.Render(out); });
        Peak(0.5s);
        return Peak(0.1s);
    };
    EXPECT_LT(filteredPeak(30), 2500);
    EXPECT_GT(filteredPeak(400), 7500);
    EXPECT_LT(filteredPeak(5000), 1000);
}

} // namespace kestrova
