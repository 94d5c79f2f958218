/*
 * Plays one child particle emitter at a time: waking collects the emitters and switches them off,
 * and each start stops whatever is running before it places, rewinds and activates a random pick.
 */
#include "gameplay/ConfettiDirection.h"

#include "util/RandomUtils.h"

void ConfettiDirection::VisitRefs(engine::RefVisitor& visitor) {
    BaseBehaviour::VisitRefs(visitor);
    for (auto& emitter : confettiList) visitor(emitter);
}

void ConfettiDirection::Awake() {
    confettiList.clear();
    for (engine::Transform* child : transform().children()) {
        if (auto* emitter = child->gameObject().GetComponent<engine::ParticleSystem>())
            confettiList.emplace_back(emitter);
    }
    StopEffect();
}

void ConfettiDirection::StartEffect(const engine::Vector3& position) {
    StopEffect();
    if (confettiList.empty()) return;
    const engine::Ref<engine::ParticleSystem>& picked = Korvo::RandomUtils::Sample(confettiList);
    if (!picked) return;
    picked->transform().SetPosition(position);
    // Rewound while still inactive, so an emitter picked twice in a row starts over instead of
    // resuming.
    picked->SetTime(0.f);
    picked->gameObject().SetActive(true);
}

void ConfettiDirection::StopEffect() {
    for (auto& emitter : confettiList) {
        if (emitter) emitter->gameObject().SetActive(false);
    }
}
