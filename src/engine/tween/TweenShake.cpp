#include <cmath>

#include "engine/time/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactory.h"

namespace engine {
namespace {

/// Offsets from the position read at start, along a pre-drawn path; the tween's own ease
/// does not apply (each segment is linear).
class ShakePlugin final : public detail::TweenPlugin {
  public:
    ShakePlugin(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, ShakePath path, bool snapping)
        : m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_path(std::move(path)),
          m_snapping(snapping) {}

    void Startup(bool) override { m_base = m_getter(); }

    void Apply(float position, float, const detail::EaseSpec&, int) override {
        Vector3 v = m_base + m_path.OffsetAt(position);
        // Ties to even, as the library the game was tuned with rounds.
        if (m_snapping) v = {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
        m_setter(v);
    }

  private:
    TweenGetter<Vector3> m_getter;
    TweenSetter<Vector3> m_setter;
    ShakePath m_path;
    bool m_snapping;
    Vector3 m_base{0.f};
};

}  // namespace

TweenHandle Tween::Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter,
                         const ShakeSettings& settings) {
    if (!(settings.duration > 0.f)) {
        Log::Warning("Tween.Shake: the duration must be above 0; no shake made");
        return {};
    }
    auto plugin = std::make_unique<ShakePlugin>(std::move(getter), std::move(setter),
                                                ShakePath::Make(settings), settings.snapping);
    return detail::MakeTween(std::move(plugin), settings.duration);
}

}  // namespace engine
