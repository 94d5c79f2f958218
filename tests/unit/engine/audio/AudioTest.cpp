// The sound module: synthesis, the mixer the audio thread runs, and the device over SDL's
// dummy driver (no sound card needed).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "engine/time/Log.h"

namespace {
using engine::Tone;
using engine::Wave;

// Checks sound from description to device: Synthesise turns tones into samples, Mixer sums the
// playing voices into a buffer, and Audio drives it all from a real audio thread. The synth and
// mixer tests run on the calling thread and measure the samples with Peak and Crossings. The
// device tests share Audio's static state, so their fixture sets it up before each test and closes
// it after, and they poll for voice counts because mixing happens on another thread.
float Peak(const std::vector<float>& s) {
    float peak = 0.f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

/// Sign changes per second: twice the pitch of a clean tone.
float Crossings(const std::vector<float>& s, int rate) {
    int changes = 0;
    for (size_t i = 1; i < s.size(); ++i) changes += (s[i - 1] < 0.f) != (s[i] < 0.f) ? 1 : 0;
    return float(changes) * float(rate) / float(s.size());
}

TEST(Synth, ATonesLengthPitchAndEnvelopeFollowItsDescription) {
    const int rate = 8000;
    // Half a second at 8000 samples per second gives about 4000 samples. A 440 Hz sine changes
    // sign twice per cycle, hence about 880 crossings per second.
    const std::vector<float> s =
        engine::Synthesise({{Tone{Wave::Sine, 440.f, 440.f, 0.f, 0.5f, 0.5f, 0.005f, 0.f}}}, rate);
    EXPECT_NEAR(double(s.size()), 0.5 * rate, 2.0);
    EXPECT_NEAR(Crossings(s, rate), 880.f, 20.f);
    EXPECT_NEAR(Peak(s), 0.5f, 0.02f);
    EXPECT_NEAR(s.front(), 0.f, 1e-3f) << "no click at the onset";
    EXPECT_LT(std::abs(s.back()), 0.05f) << "nor at the end";
}

TEST(Synth, TonesAreLaidOnATimelineAndDecay) {
    const int rate = 8000;
    const engine::SoundDesc desc{{Tone{Wave::Triangle, 300.f, 300.f, 0.f, 0.1f, 0.6f, 0.001f, 6.f},
                                  Tone{Wave::Square, 600.f, 600.f, 0.3f, 0.1f, 0.6f, 0.001f, 6.f}}};
    const std::vector<float> s = engine::Synthesise(desc, rate);
    // The second tone starts at 0.3 s and lasts 0.1 s, so the whole sound is 0.4 s, or about 3200
    // samples.
    EXPECT_NEAR(double(s.size()), 0.4 * rate, 2.0);
    // Cuts out a stretch given in seconds: 0.12 to 0.28 covers samples 960 up to 2240, inside the
    // gap between the tones.
    const auto part = [&](double from, double to) {
        return std::vector<float>(s.begin() + long(from * rate), s.begin() + long(to * rate));
    };
    EXPECT_GT(Peak(part(0.0, 0.02)), 0.3f);
    EXPECT_LT(Peak(part(0.12, 0.28)), 1e-6f) << "silence between the two";
    EXPECT_GT(Peak(part(0.3, 0.32)), 0.3f);
    EXPECT_LT(Peak(part(0.08, 0.1)), Peak(part(0.0, 0.02)) * 0.5f) << "each dies away";
}

TEST(Mixer, SumsThePlayingSoundsAtTheirPitchUntilTheyEnd) {
    engine::Mixer mixer;
    const std::vector<float> ones(100, 0.25f);
    ASSERT_TRUE(mixer.Play(&ones, 1.f, 1.f));
    ASSERT_TRUE(mixer.Play(&ones, 2.f, 1.f));  // an octave up: over in half the time
    std::vector<float> out(80);
    mixer.Mix(out.data(), out.size());
    // Two voices of 0.25 sum to 0.5, and tanh then limits the result. At pitch 2 the 100 samples
    // last 50 output frames, so by index 60 one voice is left.
    EXPECT_NEAR(out[10], std::tanh(0.5f), 1e-5f) << "both sounding";
    EXPECT_NEAR(out[60], std::tanh(0.25f), 1e-5f) << "the fast one has ended";
    EXPECT_EQ(mixer.ActiveVoices(), 1u);
    // The slower voice has 20 samples left after the first 80, so it ends within this block and
    // the rest of the buffer must be zero, not old data.
    mixer.Mix(out.data(), out.size());
    EXPECT_EQ(mixer.ActiveVoices(), 0u);
    EXPECT_FLOAT_EQ(out[79], 0.f);
}

TEST(Mixer, StopCutsEverythingAndLoudSumsStayInRange) {
    engine::Mixer mixer;
    const std::vector<float> loud(1000, 0.9f);
    for (int i = 0; i < 30; ++i) mixer.Play(&loud, 1.f, 1.f);  // more than there are voices
    std::vector<float> out(16);
    mixer.Mix(out.data(), out.size());
    EXPECT_EQ(mixer.ActiveVoices(), engine::Mixer::MAX_VOICES);
    // The raw sum of many voices at 0.9 is far above 1; the limiter keeps the output in range.
    EXPECT_LE(Peak(out), 1.f);
    mixer.StopAll();
    mixer.Mix(out.data(), out.size());
    EXPECT_EQ(mixer.ActiveVoices(), 0u);
    EXPECT_FLOAT_EQ(Peak(out), 0.f);
    EXPECT_FALSE(mixer.Play(nullptr, 1.f, 1.f));
}

TEST(Mixer, AFullQueueDropsNewSoundsInsteadOfWaiting) {
    engine::Mixer mixer;
    const std::vector<float> s(10, 0.1f);
    int accepted = 0;
    for (size_t i = 0; i < engine::Mixer::QUEUE_SIZE + 10; ++i) accepted += mixer.Play(&s, 1.f, 1.f) ? 1 : 0;
    // Nothing calls Mix during the loop, so the queue fills up and holds one sound less than
    // QUEUE_SIZE.
    EXPECT_EQ(accepted, int(engine::Mixer::QUEUE_SIZE) - 1);
    std::vector<float> out(4);
    mixer.Mix(out.data(), out.size());  // the audio thread takes them
    EXPECT_TRUE(mixer.Play(&s, 1.f, 1.f));
}

class AudioDevice : public ::testing::Test {
  protected:
    AudioDevice() {
        engine::Log::SetEcho(false);
        // SDL reads this variable when audio is initialised, so it has to be set before a test
        // calls Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Audio::ResetCounts();
        engine::Audio::SetMuted(false);
        engine::Audio::Register("beep", {{Tone{Wave::Sine, 660.f, 660.f, 0.f, 0.4f, 0.5f}}});
    }
    ~AudioDevice() override {
        engine::Audio::Close();
        engine::Audio::SetMuted(false);
        engine::Log::SetEcho(true);
    }
    /// Waits (real time) until the audio thread has mixed `voices` voices.
    static bool WaitForVoices(int voices) {
        // Polls 200 times at 5 ms, so it gives up after about one second.
        for (int i = 0; i < 200; ++i) {
            if (engine::Audio::ActiveVoices() == voices) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

TEST_F(AudioDevice, WithoutADeviceSoundsAreCountedAndSilent) {
    ASSERT_FALSE(engine::Audio::IsOpen());
    engine::Audio::Play("beep");
    // A name that was never registered is ignored and gets no count, while "beep" counts even with
    // no device open.
    engine::Audio::Play("nothing such");
    EXPECT_EQ(engine::Audio::PlayCount("beep"), 1);
    EXPECT_EQ(engine::Audio::PlayCount("nothing such"), 0);
    EXPECT_EQ(engine::Audio::ActiveVoices(), 0);
}

TEST_F(AudioDevice, TheAudioThreadMixesWhatThePlayStarts) {
    ASSERT_TRUE(engine::Audio::Open()) << "SDL's dummy driver opens everywhere";
    engine::Audio::Play("beep");
    EXPECT_TRUE(WaitForVoices(1));
    // The beep lasts 0.4 s, well inside the one-second wait.
    EXPECT_TRUE(WaitForVoices(0)) << "and lets it end";
}

TEST_F(AudioDevice, MutingCutsWhatSoundsAndStartsNothing) {
    ASSERT_TRUE(engine::Audio::Open());
    // At 5 s this tone outlasts the one-second wait, so reaching zero voices shows that muting cut
    // it, not that it ran out.
    engine::Audio::Register("long", {{Tone{Wave::Sine, 220.f, 220.f, 0.f, 5.f, 0.5f, 0.01f, 0.f}}});
    engine::Audio::Play("long");
    ASSERT_TRUE(WaitForVoices(1));
    engine::Audio::SetMuted(true);
    EXPECT_TRUE(WaitForVoices(0));
    engine::Audio::Play("long");
    // The count stays at 1: a play while muted is not counted, unlike one without a device.
    EXPECT_EQ(engine::Audio::PlayCount("long"), 1);
    EXPECT_TRUE(engine::Audio::IsMuted());
}

}  // namespace
