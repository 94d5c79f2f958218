/*
 * Carries play and stop commands from the posting thread to the audio thread through a ring, and
 * mixes the voices they start. Mix drains the ring in order before it writes a buffer. Post alone
 * moves the head and Drain alone moves the tail, so there may be only one poster and one mixer at
 * a time.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Mixer::Play(const std::vector<float>* samples, float pitch, float volume) {
    if (!samples || samples->empty()) return false;
    // The lower bound on pitch keeps the step positive, so a voice always moves towards its end.
    return Post({samples, std::max(0.05f, pitch), std::max(0.f, volume)});
}

void Mixer::StopAll() {
    Post({});
}

bool Mixer::Post(const Command& command) {
    const std::size_t head = m_head.load(std::memory_order_relaxed);
    const std::size_t next = (head + 1) % QUEUE_SIZE;
    // One slot stays empty, since head equal to tail means an empty ring: 64 slots hold 63
    // commands.
    if (next == m_tail.load(std::memory_order_acquire)) return false;
    m_queue[head] = command;
    // The release publishes the slot written above to Drain's acquire load.
    m_head.store(next, std::memory_order_release);
    return true;
}

void Mixer::Drain() {
    std::size_t tail = m_tail.load(std::memory_order_relaxed);
    while (tail != m_head.load(std::memory_order_acquire)) {
        const Command& command = m_queue[tail];
        if (command.samples) {
            Start(command);
        } else {
            for (Voice& voice : m_voices) voice.samples = nullptr;
        }
        tail = (tail + 1) % QUEUE_SIZE;
        // Moves on only after the command is used, because Post may then overwrite its slot.
        m_tail.store(tail, std::memory_order_release);
    }
}

void Mixer::Start(const Command& command) {
    // A free voice, else the one nearest its end: a burst of drops cuts the oldest click.
    Voice* chosen = &m_voices[0];
    double best = -1.0;
    for (Voice& voice : m_voices) {
        if (!voice.samples) {
            chosen = &voice;
            break;
        }
        const double done = voice.position / double(voice.samples->size());
        if (done > best) {
            best = done;
            chosen = &voice;
        }
    }
    *chosen = {command.samples, 0.0, command.pitch, command.volume};
}

void Mixer::Mix(float* out, std::size_t frames) {
    Drain();
    std::fill(out, out + frames, 0.f);
    std::size_t active = 0;
    for (Voice& voice : m_voices) {
        if (!voice.samples) continue;
        const std::vector<float>& s = *voice.samples;
        for (std::size_t i = 0; i < frames; ++i) {
            const std::size_t at = std::size_t(voice.position);
            // Interpolation needs the next sample too. At position 2.25, samples 0.4 and 0.8 give
            // 0.4 + 0.4 * 0.25 = 0.5.
            if (at + 1 >= s.size()) {
                voice.samples = nullptr;
                break;
            }
            const float frac = float(voice.position - double(at));
            out[i] += voice.volume * (s[at] + (s[at + 1] - s[at]) * frac);
            voice.position += voice.step;
        }
        if (voice.samples) ++active;
    }
    // Soft limit: many sounds at once get louder without wrapping round.
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::tanh(out[i]);
    m_active.store(active, std::memory_order_relaxed);
}

}  // namespace engine
