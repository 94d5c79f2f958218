#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

/// Sums the playing sounds into the output on the audio thread. The frame's thread only
/// posts commands into a fixed ring (no lock, no allocation); the audio thread picks them up
/// at its next buffer, so neither ever waits for the other. A full ring drops the new sound.
class Mixer {
  public:
    static constexpr std::size_t MAX_VOICES = 24;
    static constexpr std::size_t QUEUE_SIZE = 64;

    /// From the frame's thread. `samples` must outlive the mixer's use of it.
    bool Play(const std::vector<float>* samples, float pitch, float volume);
    void StopAll();

    /// From the audio thread: writes `frames` mono samples.
    void Mix(float* out, std::size_t frames);
    /// Voices sounding after the last Mix (for tests and the developer menu).
    std::size_t ActiveVoices() const { return m_active.load(std::memory_order_relaxed); }

  private:
    struct Command {
        const std::vector<float>* samples = nullptr;  ///< null: stop everything
        float pitch = 1.f;
        float volume = 1.f;
    };
    struct Voice {
        const std::vector<float>* samples = nullptr;
        double position = 0.0;
        float step = 1.f;
        float volume = 1.f;
    };

    bool Post(const Command& command);
    void Drain();
    void Start(const Command& command);

    std::array<Command, QUEUE_SIZE> m_queue{};
    std::atomic<std::size_t> m_head{0};  ///< written by the frame's thread
    std::atomic<std::size_t> m_tail{0};  ///< written by the audio thread
    std::array<Voice, MAX_VOICES> m_voices{};
    std::atomic<std::size_t> m_active{0};
};

}  // namespace engine
