#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// The standard easing curves by their usual names. Tweens default to OutQuad, sequences to
/// Linear.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Overshoot of the Back curves and amplitude of the Elastic ones unless a tween says otherwise.
constexpr float EASE_OVERSHOOT = 1.70158f;

/// The eased fraction at `time` of `duration` seconds (0 at the start, 1 at the end; Back and
/// Elastic leave [0, 1] in between). `period` is the Elastic period in seconds, 0 meaning 0.3 of
/// the duration (0.45 for InOutElastic). A duration of 0 or less gives 1.
float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude = EASE_OVERSHOOT,
                   float period = 0.f);

/// The name as written in assets ("OutQuad"), and back; case does not matter when parsing.
const char* EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
