#pragma once
#include <vector>

namespace engine {

enum class Wave { Sine, Triangle, Square, Noise };

/// One synthesised tone of a sound: a wave gliding from `freqStart` to `freqEnd` Hz, starting
/// `start` seconds into the sound, with a short attack and an exponential decay.
struct Tone {
    Wave wave = Wave::Sine;
    float freqStart = 440.f;
    float freqEnd = 440.f;
    float start = 0.f;
    float duration = 0.1f;
    float volume = 0.5f;
    float attack = 0.004f;  ///< seconds to full volume (keeps the onset from clicking)
    float decay = 6.f;      ///< how fast the tone dies away over its duration (0: flat)
};

/// A sound effect made in code: tones laid on a timeline and summed.
struct SoundDesc {
    std::vector<Tone> tones;
};

}  // namespace engine
