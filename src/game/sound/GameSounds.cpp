/*
 * Builds short effects out of synthesised tones and registers them by name with the engine's
 * audio. Every effect call goes through Play, which reads the profile's switch, then makes sure
 * the effects are installed, then plays by name, so a caller need not run Install first. Button
 * clicks arrive through the callback that Install sets.
 */
#include "game/sound/GameSounds.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "framework/Pool.h"
#include "game/profile/PlayerSecret.h"

namespace GameSounds {
namespace {
using engine::Tone;
using engine::Wave;

engine::SoundDesc DropSound() {
    // A wooden pluck: a quick downward glide with a soft knock under it.
    return {{Tone{Wave::Triangle, 520.f, 330.f, 0.f, 0.16f, 0.55f, 0.002f, 7.f},
             Tone{Wave::Sine, 180.f, 120.f, 0.f, 0.09f, 0.35f, 0.001f, 9.f}}};
}

engine::SoundDesc LineTouchSound() {
    return {{Tone{Wave::Square, 1760.f, 1760.f, 0.f, 0.035f, 0.18f, 0.001f, 10.f}}};
}

engine::SoundDesc WinSound() {
    // Rising major arpeggio, then the top note held with a fifth over it.
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    engine::SoundDesc desc;
    // Notes start 0.11 apart but last 0.22, so neighbours overlap: starts are 0, 0.11, 0.22 and
    // 0.33. The held pair below starts at 0.44, the next step.
    for (int i = 0; i < 4; ++i)
        desc.tones.push_back(
            Tone{Wave::Triangle, notes[i], notes[i], 0.11f * float(i), 0.22f, 0.45f, 0.004f, 3.f});
    desc.tones.push_back(Tone{Wave::Sine, 1046.5f, 1046.5f, 0.44f, 0.6f, 0.35f, 0.01f, 4.f});
    desc.tones.push_back(Tone{Wave::Sine, 1567.98f, 1567.98f, 0.44f, 0.6f, 0.2f, 0.01f, 5.f});
    return desc;
}

engine::SoundDesc CoinSound() {
    // The second tone starts at 0.06, just as the first one ends.
    return {{Tone{Wave::Square, 987.77f, 987.77f, 0.f, 0.06f, 0.22f, 0.001f, 2.f},
             Tone{Wave::Square, 1318.5f, 1318.5f, 0.06f, 0.18f, 0.22f, 0.001f, 5.f}}};
}

engine::SoundDesc ClickSound() {
    return {{Tone{Wave::Sine, 900.f, 600.f, 0.f, 0.05f, 0.4f, 0.001f, 8.f}}};
}

engine::SoundDesc ShakeSound() {
    return {{Tone{Wave::Noise, 0.f, 0.f, 0.f, 0.45f, 0.3f, 0.03f, 3.f},
             Tone{Wave::Sine, 90.f, 60.f, 0.f, 0.45f, 0.4f, 0.02f, 3.f}}};
}

// Asked, not made: a click before any profile exists (tools, tests) stays silent.
bool SoundOn() {
    const PlayerSecret* player = Pool::Find<PlayerSecret>();
    return player && player->isSoundOn;
}

void Play(const char* name, float pitch = 1.f, float volume = 1.f) {
    if (!SoundOn()) return;
    // Comes after the switch check, so a muted game builds nothing here.
    Install();
    engine::Audio::Play(name, pitch, volume);
}
}  // namespace

void Install() {
    // One name stands for the whole set, because all are registered together below.
    if (engine::Audio::Has(CLICK)) return;
    engine::Audio::Register(DROP, DropSound());
    engine::Audio::Register(LINE_TOUCH, LineTouchSound());
    engine::Audio::Register(WIN, WinSound());
    engine::Audio::Register(COIN, CoinSound());
    engine::Audio::Register(CLICK, ClickSound());
    engine::Audio::Register(SHAKE, ShakeSound());
    // Goes through Click, so the switch is read at each press and not once at install.
    engine::Button::SetClickFeedback([] { Click(); });
}

void ApplySetting() {
    if (!SoundOn()) engine::Audio::StopAll();
}

void Drop(BallSize size) {
    static constexpr float PITCH[] = {0.7f, 0.85f, 1.f, 1.25f};  // XL, L, M, S
    const int index = int(size);
    // Index 0 gives 0.7 and index 3 gives 1.25; a value outside the table, such as 4, plays at
    // pitch 1.
    Play(DROP, index >= 0 && index < 4 ? PITCH[index] : 1.f);
}

void LineTouch() {
    Play(LINE_TOUCH, 1.f, 0.6f);
}
void Win() {
    Play(WIN);
}
void Coin() {
    Play(COIN, 1.f, 0.7f);
}
void Click() {
    Play(CLICK, 1.f, 0.6f);
}
void Shake() {
    Play(SHAKE);
}

}  // namespace GameSounds
