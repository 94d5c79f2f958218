/*
 * Renders a sound by adding its tones into one buffer, long enough for the tone that ends last,
 * and clamping the sum to -1..1. AddTone shapes a wave with attack, release and decay, and carries
 * the phase from sample to sample so that a glide makes no jumps.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
constexpr float TWO_PI = 6.28318530718f;

float WaveAt(Wave wave, float phase, uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(TWO_PI * phase);
        case Wave::Triangle:
            // Runs from 1 at phase 0 down to -1 at 0.5 and back.
            return 4.f * std::fabs(phase - 0.5f) - 1.f;
        case Wave::Square:
            return phase < 0.5f ? 0.6f : -0.6f;  // softer than full scale: squares sound loud
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // fixed seed: the same sound every time
            // The top 24 bits divided by 2^23 give 0 to just under 2, shifted to -1..1.
            return float(noise >> 8) / float(1u << 23) - 1.f;
    }
    return 0.f;
}

void AddTone(const Tone& tone, int sampleRate, std::vector<float>& out) {
    const int first = int(tone.start * float(sampleRate));
    const int count = int(tone.duration * float(sampleRate));
    float phase = 0.f;
    uint32_t noise = 22222u;
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / float(sampleRate);
        const float along = float(i) / float(std::max(1, count));
        const float freq = tone.freqStart + (tone.freqEnd - tone.freqStart) * along;
        const float attack = tone.attack > 0 ? std::min(1.f, t / tone.attack) : 1.f;
        // Fades the last 3 ms, about 132 samples at 44100 Hz, so the tone does not end in a click.
        const float release = std::min(1.f, float(count - i) / (0.003f * float(sampleRate)));
        const float envelope = attack * release * std::exp(-tone.decay * along);
        out[size_t(first + i)] += tone.volume * envelope * WaveAt(tone.wave, phase, noise);
        phase += freq / float(sampleRate);
        // Triangle and Square need a phase within 0..1.
        phase -= std::floor(phase);
    }
}
}  // namespace

std::vector<float> Synthesise(const SoundDesc& desc, int sampleRate) {
    float length = 0.f;
    for (const Tone& tone : desc.tones) length = std::max(length, tone.start + tone.duration);
    // The extra sample keeps the buffer non-empty even without tones.
    std::vector<float> out(size_t(length * float(sampleRate)) + 1, 0.f);
    for (const Tone& tone : desc.tones) AddTone(tone, sampleRate, out);
    for (float& s : out) s = std::clamp(s, -1.f, 1.f);
    return out;
}

}  // namespace engine
