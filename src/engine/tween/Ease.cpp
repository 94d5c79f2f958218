/*
 * Turns elapsed time into an eased fraction and converts curve names to and from enum values.
 * EaseEvaluate sends the Elastic curves off in seconds, and divides time by duration for the
 * others before choosing a helper per curve family. The helpers are pure functions with no shared
 * state. Both the dispatch and the name table depend on the order of the Ease enumerators.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float TWO_PI = 2.f * PI;
constexpr float HALF_PI = 0.5f * PI;

// Four parabolas of equal steepness, joined where each reaches 1. The added constants are the low
// points of the rebounds: 0.75, 0.9375 and 0.984375. At t = 1 the last piece gives 0.015625 +
// 0.984375 = 1.
float BounceOut(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float BounceIn(float t) {
    // The Out curve turned round in both time and value.
    return 1.f - BounceOut(1.f - t);
}

// The elastic phase shift: an amplitude below 1 cannot reach the curve's ends, so it is
// raised to 1 as the usual implementations do.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is a reference so that the caller's wave uses the raised value too. A quarter
    // period is what the asin formula below gives for amplitude 1.
    if (amplitude < 1.f) {
        amplitude = 1.f;
        return period / 4.f;
    }
    return period / TWO_PI * std::asin(1.f / amplitude);
}

// The elastic curves work in seconds so that a period given in seconds keeps its meaning.
float Elastic(Ease ease, float time, float duration, float amplitude, float period) {
    // The ends are returned exactly because the decaying wave does not quite vanish there: its
    // factor is still 2^-10, about 0.001.
    if (time <= 0.f) return 0.f;
    if (ease == Ease::InOutElastic) {
        // Each half of the duration counts as 1, so t runs from 0 to 2. After the subtraction
        // below, a negative t means the first half.
        float t = time / (duration * 0.5f);
        if (t >= 2.f) return 1.f;
        if (period == 0.f) period = duration * (0.3f * 1.5f);
        float s = ElasticShift(amplitude, period);
        t -= 1.f;
        float wave = std::sin((t * duration - s) * TWO_PI / period);
        if (t < 0.f) return -0.5f * (amplitude * std::pow(2.f, 10.f * t) * wave);
        return amplitude * std::pow(2.f, -10.f * t) * wave * 0.5f + 1.f;
    }
    float t = time / duration;
    if (t >= 1.f) return 1.f;
    if (period == 0.f) period = duration * 0.3f;
    float s = ElasticShift(amplitude, period);
    if (ease == Ease::InElastic) {
        t -= 1.f;
        return -(amplitude * std::pow(2.f, 10.f * t) * std::sin((t * duration - s) * TWO_PI / period));
    }
    return amplitude * std::pow(2.f, -10.f * t) * std::sin((t * duration - s) * TWO_PI / period) + 1.f;
}

float Back(Ease ease, float t, float s) {
    // Below zero until t passes s / (s + 1), about 0.63 for the default overshoot; this is the
    // pull back before the move.
    if (ease == Ease::InBack) return t * t * ((s + 1.f) * t - s);
    if (ease == Ease::OutBack) {
        t -= 1.f;
        return t * t * ((s + 1.f) * t + s) + 1.f;
    }
    // Each half is later multiplied by 0.5, so the overshoot is raised to make up for it: 1.70158
    // becomes about 2.59, which keeps the dip near 10 percent.
    s *= 1.525f;
    t *= 2.f;
    if (t < 1.f) return 0.5f * (t * t * ((s + 1.f) * t - s));
    t -= 2.f;
    return 0.5f * (t * t * ((s + 1.f) * t + s) + 2.f);
}

float Expo(Ease ease, float t) {
    // 2^-10 is not zero, so without the test the curve would start at about 0.001.
    if (ease == Ease::InExpo) return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
    if (ease == Ease::OutExpo) return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    t *= 2.f;
    if (t < 1.f) return 0.5f * std::pow(2.f, 10.f * (t - 1.f));
    return 0.5f * (2.f - std::pow(2.f, -10.f * (t - 1.f)));
}

float Circ(Ease ease, float t) {
    // t must lie in [0, 1] for all three Circ curves; beyond it the square root can get a negative
    // argument and yield NaN.
    if (ease == Ease::InCirc) return 1.f - std::sqrt(1.f - t * t);
    if (ease == Ease::OutCirc) {
        t -= 1.f;
        return std::sqrt(1.f - t * t);
    }
    t *= 2.f;
    if (t < 1.f) return -0.5f * (std::sqrt(1.f - t * t) - 1.f);
    t -= 2.f;
    return 0.5f * (std::sqrt(1.f - t * t) + 1.f);
}

// In / Out / InOut of t^power.
float Power(int kind, float t, int power) {
    // kind is 0 for In, 1 for Out and anything else for InOut. With power 2 and t = 0.5, In gives
    // 0.25 and Out gives 0.75.
    if (kind == 0) return std::pow(t, float(power));
    if (kind == 1) return 1.f - std::pow(1.f - t, float(power));
    if (t < 0.5f) return 0.5f * std::pow(2.f * t, float(power));
    return 1.f - 0.5f * std::pow(2.f * (1.f - t), float(power));
}

float Sine(int kind, float t) {
    if (kind == 0) return 1.f - std::cos(t * HALF_PI);
    if (kind == 1) return std::sin(t * HALF_PI);
    return -0.5f * (std::cos(PI * t) - 1.f);
}

float Bounce(Ease ease, float t) {
    if (ease == Ease::InBounce) return BounceIn(t);
    if (ease == Ease::OutBounce) return BounceOut(t);
    // The first half plays BounceIn at double speed into [0, 0.5], the second BounceOut into [0.5,
    // 1].
    if (t < 0.5f) return BounceIn(t * 2.f) * 0.5f;
    return BounceOut(t * 2.f - 1.f) * 0.5f + 0.5f;
}

// Entries must follow the enumerator order, as both lookups use the index as the enum value. The
// size comes from InOutBounce, so a curve added after it is not covered, and a name left out of
// the list would leave a null pointer at the end.
constexpr std::array<const char*, size_t(Ease::InOutBounce) + 1> NAMES = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    // Guards the divisions below and puts a tween without length straight at its end value.
    if (duration <= 0.f) return 1.f;
    if (ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic) {
        return Elastic(ease, time, duration, overshootOrAmplitude, period);
    }
    const float t = time / duration;
    const int index = int(ease);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
        case Ease::OutSine:
        case Ease::InOutSine:
            // The subtraction yields the helper's kind, which works only while In, Out and InOut
            // stay adjacent in the enum: OutSine - InSine = 1.
            return Sine(index - int(Ease::InSine), t);
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InOutQuad:
            return Power(index - int(Ease::InQuad), t, 2);
        case Ease::InCubic:
        case Ease::OutCubic:
        case Ease::InOutCubic:
            return Power(index - int(Ease::InCubic), t, 3);
        case Ease::InQuart:
        case Ease::OutQuart:
        case Ease::InOutQuart:
            return Power(index - int(Ease::InQuart), t, 4);
        case Ease::InQuint:
        case Ease::OutQuint:
        case Ease::InOutQuint:
            return Power(index - int(Ease::InQuint), t, 5);
        case Ease::InExpo:
        case Ease::OutExpo:
        case Ease::InOutExpo:
            return Expo(ease, t);
        case Ease::InCirc:
        case Ease::OutCirc:
        case Ease::InOutCirc:
            return Circ(ease, t);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t, overshootOrAmplitude);
        case Ease::InBounce:
        case Ease::OutBounce:
        case Ease::InOutBounce:
            return Bounce(ease, t);
        default:
            return t;
    }
}

const char* EaseName(Ease ease) {
    // A negative value wraps to a huge index here, so the one bound check below covers both sides.
    size_t i = size_t(ease);
    return i < NAMES.size() ? NAMES[i] : "Linear";
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        std::string_view candidate = NAMES[i];
        // Whole names only: "outquad" matches OutQuad, but "Quad" and an empty string match
        // nothing.
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (size_t k = 0; k < name.size() && same; ++k) {
            // std::tolower is undefined for negative values other than EOF, hence the casts to
            // unsigned char.
            same = std::tolower(static_cast<unsigned char>(name[k])) ==
                   std::tolower(static_cast<unsigned char>(candidate[k]));
        }
        if (same) return Ease(i);
    }
    return std::nullopt;
}

}  // namespace engine
