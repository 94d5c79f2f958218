/*
 * Ties small UI motions to an object's enable, disable and update calls: an endless scale tween, a
 * per-frame turn and a banner entrance.
 */
#include "scene/ui/UiMotion.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "ui/end/GroupGameOverWinLose.h"

namespace scene::ui {

void Pulse::OnEnable() {
    transform().SetLocalScale(engine::Vector3(1.f));
    m_Tween = engine::Tween::DOScale(transform(), scale, halfPeriod)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(-1, engine::LoopType::Yoyo);
}

// The tween loops without end, so it is killed here; setting the scale back afterwards keeps a
// half-grown size from staying behind.
void Pulse::OnDisable() {
    m_Tween.Kill();
    transform().SetLocalScale(engine::Vector3(1.f));
}

void Spin::Update() {
    const engine::Vector3 angles = transform().localEulerAngles();
    transform().SetLocalEulerAngles(
        {angles.x, angles.y, angles.z + degreesPerSecond * engine::Time::deltaTime()});
}

void BannerOnShow::OnEnable() {
    if (banner) banner->ShowTween();
}

void BannerOnShow::VisitRefs(engine::RefVisitor& visitor) {
    engine::Behaviour::VisitRefs(visitor);
    visitor(banner);
}

}  // namespace scene::ui
