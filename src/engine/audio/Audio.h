#pragma once
#include <string>

#include "engine/audio/SoundDesc.h"

namespace engine {

/// Sound effects made in code, played on the default output device. Without an open device
/// (headless runs, no sound card, `audio.enabled` off) everything is accepted and nothing is
/// heard. Playing never waits for the audio thread.
class Audio {
  public:
    static constexpr int SAMPLE_RATE = 44100;

    /// Opens the output device; false, logged, when none opens (the game stays silent).
    static bool Open();
    static void Close();
    static bool IsOpen();

    /// Keeps `desc` under `name`, synthesised once a device is open (at once when one is); a
    /// second registration replaces the first.
    static void Register(const std::string& name, const SoundDesc& desc);
    static bool Has(const std::string& name);
    /// Starts a registered sound at `pitch` (1 as made, 2 an octave up); an unknown name is
    /// logged once and ignored.
    static void Play(const std::string& name, float pitch = 1.f, float volume = 1.f);
    static void StopAll();

    /// While muted nothing starts and what sounds is cut.
    static void SetMuted(bool muted);
    static bool IsMuted();
    /// Sounds started since the last reset, device or not (tests, developer menu).
    static int PlayCount(const std::string& name);
    static void ResetCounts();
    /// Voices the mixer had sounding at its last buffer.
    static int ActiveVoices();
};

}  // namespace engine
