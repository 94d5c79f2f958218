/*
 * Keeps described sounds by name and plays them through an SDL device whose callback mixes on the
 * audio thread. Samples are synthesised by Register while a device is open, or by Open for sounds
 * registered earlier. Play hands the mixer a raw pointer, so samples replaced meanwhile are held
 * in a retired list until Close has stopped the callback. The state belongs to the current
 * context, and the functions take its lock, except ActiveVoices, which reads an atomic.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "engine/context/Context.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/time/Log.h"

namespace engine {
namespace {
constexpr Uint16 BUFFER_FRAMES = 512;  // ~12 ms at 44.1 kHz: a drop is heard with its frame

// Worker contexts (the level generator) run game code too: every call takes the lock; the
// audio thread never does, it only reads the mixer's queue.
struct AudioState {
    // Recursive because SetMuted calls StopAll while it already holds the lock.
    std::recursive_mutex lock;
    /// A sound's samples are made when a device can play them: a silent game makes none.
    struct Sound {
        SoundDesc desc;
        std::shared_ptr<const std::vector<float>> samples;
    };
    std::map<std::string, Sound> sounds;
    /// Replaced sounds stay alive while a device may still be reading them.
    std::vector<std::shared_ptr<const std::vector<float>>> retired;
    std::map<std::string, int> counts;
    std::set<std::string> unknownLogged;
    Mixer mixer;
    SDL_AudioDeviceID device = 0;
    bool muted = false;

    // A game that ends closes its device: the mixer the callback reads goes with it.
    ~AudioState() {
        if (!device) return;
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

AudioState& S() {
    return ContextState<AudioState>();
}

std::shared_ptr<const std::vector<float>> Made(const SoundDesc& desc) {
    return std::make_shared<const std::vector<float>>(Synthesise(desc, Audio::SAMPLE_RATE));
}

// SDL gives the length in bytes: 2048 bytes are 512 mono floats. The mixer comes through userdata
// because the audio thread has no current context for S() to use.
void Callback(void* userdata, Uint8* stream, int len) {
    static_cast<Mixer*>(userdata)->Mix(reinterpret_cast<float*>(stream), std::size_t(len) / sizeof(float));
}
}  // namespace

bool Audio::Open() {
    AudioState& s = S();
    std::lock_guard guard(s.lock);
    if (s.device) return true;
    if (std::string why; !sdl::Load(&why)) {
        Log::Warning("audio: no sound (" + why + ")");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound (") + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = BUFFER_FRAMES;
    want.callback = Callback;
    want.userdata = &s.mixer;
    SDL_AudioSpec have{};
    // Allowing no changes (the last 0) makes SDL convert for the hardware, so the callback keeps
    // getting mono floats at SAMPLE_RATE.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!s.device) {
        Log::Warning(std::string("audio: no output device opened, playing silently (") + SDL_GetError() +
                     ")");
        // SDL counts subsystem starts, so the successful one above needs its matching quit.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device opens paused, so this work delays no callback. Samples survive Close, and
    // reopening makes only the missing ones.
    for (auto& [name, sound] : s.sounds) {
        if (!sound.samples) sound.samples = Made(sound.desc);
    }
    SDL_PauseAudioDevice(s.device, 0);
    Log::Info(std::string("audio: ") + SDL_GetCurrentAudioDriver() + ", " + std::to_string(have.freq) +
              " Hz");
    return true;
}

void Audio::Close() {
    AudioState& s = S();
    std::lock_guard guard(s.lock);
    if (!s.device) return;
    SDL_CloseAudioDevice(s.device);  // waits for a callback under way
    s.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // With the callback gone this thread may take the audio thread's part. StopAll only queues a
    // command; mixing zero frames drains the queue and writes nothing to `drain`. This must
    // precede freeing the retired samples.
    s.mixer.StopAll();
    float drain[1];
    s.mixer.Mix(drain, 0);
    s.retired.clear();
}

bool Audio::IsOpen() {
    std::lock_guard guard(S().lock);
    return S().device != 0;
}

void Audio::Register(const std::string& name, const SoundDesc& desc) {
    AudioState& s = S();
    std::lock_guard guard(s.lock);
    AudioState::Sound& sound = s.sounds[name];
    // A voice or a queued command may still hold the raw pointer, and overwriting the last
    // shared_ptr would free the samples under it.
    if (s.device && sound.samples) s.retired.push_back(sound.samples);
    sound.desc = desc;
    sound.samples = s.device ? Made(desc) : nullptr;
}

bool Audio::Has(const std::string& name) {
    std::lock_guard guard(S().lock);
    return S().sounds.count(name) > 0;
}

void Audio::Play(const std::string& name, float pitch, float volume) {
    AudioState& s = S();
    std::lock_guard guard(s.lock);
    // Returns before counting, so PlayCount leaves out sounds asked for while muted.
    if (s.muted) return;
    auto it = s.sounds.find(name);
    if (it == s.sounds.end()) {
        if (s.unknownLogged.insert(name).second) Log::Warning("audio: no sound called \"" + name + "\"");
        return;
    }
    // Counted before the mixer is asked, so a sound dropped by a full queue still counts.
    ++s.counts[name];
    if (s.device && it->second.samples) s.mixer.Play(it->second.samples.get(), pitch, volume);
}

void Audio::StopAll() {
    AudioState& s = S();
    std::lock_guard guard(s.lock);
    if (s.device) s.mixer.StopAll();
}

void Audio::SetMuted(bool muted) {
    std::lock_guard guard(S().lock);
    // The lock is held across both steps, so no Play can slip in between setting the flag and
    // cutting the voices.
    S().muted = muted;
    if (muted) StopAll();
}

bool Audio::IsMuted() {
    std::lock_guard guard(S().lock);
    return S().muted;
}

int Audio::PlayCount(const std::string& name) {
    std::lock_guard guard(S().lock);
    auto it = S().counts.find(name);
    return it == S().counts.end() ? 0 : it->second;
}

void Audio::ResetCounts() {
    std::lock_guard guard(S().lock);
    S().counts.clear();
}

int Audio::ActiveVoices() {
    return int(S().mixer.ActiveVoices());
}

}  // namespace engine
