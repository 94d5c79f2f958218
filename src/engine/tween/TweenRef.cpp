/*
 * Carries out handle calls by looking the node up afresh each time: a call resolves its stored
 * slot and generation through the manager, and a null result turns it into a no-op or a zero
 * answer. Timing and playback changes pass a further filter, which drops them with a warning when
 * the node has a parent sequence. Pausing, playing and the settings write straight into the node,
 * while killing, completing and restarting are handed to the manager. Delay and loop count can
 * change until the node has started up.
 */
#include "engine/tween/TweenRef.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenNode;

namespace {

TweenManager& Manager() {
    return TweenManager::Instance();
}

// Timing is fixed once a tween is placed in a sequence (the sequence laid out its times).
TweenNode* Unsequenced(TweenNode* node, const char* setting) {
    // A null node skips the warning and is returned as it is, so a handle whose tween is gone
    // stays silent.
    if (node && node->parent) {
        Log::Warning(std::string("Tween.") + setting + ": ignored on a tween inside a sequence");
        return nullptr;
    }
    return node;
}

}  // namespace

TweenRef::TweenRef(const TweenNode& node) : m_slot(node.slot), m_generation(node.generation) {}

TweenNode* TweenRef::Node() const {
    return Manager().Resolve(m_slot, m_generation);
}

bool TweenRef::IsActive() const {
    return Node() != nullptr;
}

bool TweenRef::IsPlaying() const {
    TweenNode* n = Node();
    return n && n->isPlaying;
}

bool TweenRef::IsComplete() const {
    TweenNode* n = Node();
    return n && n->isComplete;
}

float TweenRef::Elapsed(bool includeLoops) const {
    TweenNode* n = Node();
    return n ? n->Elapsed(includeLoops) : 0.f;
}

float TweenRef::Duration(bool includeLoops) const {
    TweenNode* n = Node();
    if (!n) return 0.f;
    return includeLoops ? n->FullDuration() : n->duration;
}

int TweenRef::CompletedLoops() const {
    TweenNode* n = Node();
    return n ? n->completedLoops : 0;
}

void TweenRef::Kill(bool complete) const {
    // No sequence filter here, unlike Complete: killing a tween inside a sequence still reaches
    // the manager.
    if (TweenNode* n = Node()) Manager().Kill(*n, complete);
}

void TweenRef::Complete() const {
    if (TweenNode* n = Unsequenced(Node(), "Complete")) Manager().Complete(*n);
}

void TweenRef::Pause() const {
    if (TweenNode* n = Unsequenced(Node(), "Pause")) {
        n->isPlaying = false;
        // An explicit pause drops the mark of a link-made one, so the stop no longer counts as the
        // linked object's doing.
        n->pausedByLink = false;
    }
}

void TweenRef::Play() const {
    // A completed tween stays stopped; it takes Restart to run it again.
    if (TweenNode* n = Unsequenced(Node(), "Play")) n->isPlaying = !n->isComplete;
}

void TweenRef::Restart(bool includeDelay) const {
    if (TweenNode* n = Unsequenced(Node(), "Restart")) Manager().Restart(*n, includeDelay);
}

void TweenRef::ApplyDelay(float seconds) const {
    TweenNode* n = Unsequenced(Node(), "SetDelay");
    if (!n) return;
    if (n->startupDone) {
        Log::Warning("Tween.SetDelay: ignored on a tween that has already started");
        return;
    }
    // Negative delays become 0, and a zero delay counts as already waited out: -2 gives delay 0
    // with delayComplete true, 1.5 gives false and starts the wait from zero.
    n->delay = std::max(0.f, seconds);
    n->elapsedDelay = 0.f;
    n->delayComplete = n->delay <= 0.f;
}

void TweenRef::ApplyLoops(int loops, LoopType type) const {
    TweenNode* n = Unsequenced(Node(), "SetLoops");
    if (!n) return;
    if (n->startupDone) {
        Log::Warning("Tween.SetLoops: ignored on a tween that has already started");
        return;
    }
    // Negative counts collapse to -1 and 0 is raised to 1: -5 gives -1, 0 gives 1, 3 stays 3.
    n->loops = loops < 0 ? -1 : std::max(1, loops);
    n->loopType = type;
}

void TweenRef::ApplyEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (TweenNode* n = Node()) n->ease = {ease, overshootOrAmplitude, period};
}

void TweenRef::ApplyUpdate(bool ignoreTimeScale) const {
    if (TweenNode* n = Node()) n->unscaled = ignoreTimeScale;
}

void TweenRef::ApplyRelative(bool relative) const {
    if (TweenNode* n = Node()) n->relative = relative;
}

void TweenRef::ApplyId(std::string id) const {
    if (TweenNode* n = Node()) n->id = std::move(id);
}

void TweenRef::ApplyTarget(Object* target) const {
    TweenNode* n = Node();
    if (!n) return;
    n->target.Reset(target);
    GameObject* go = dynamic_cast<GameObject*>(target);
    // A component stands for its owner, so targetObject becomes the owner's game object; a null
    // target, or one of neither kind, leaves it empty.
    if (auto* c = dynamic_cast<Component*>(target)) go = &c->gameObject();
    n->targetObject = Ref<GameObject>(go);
}

void TweenRef::ApplyLink(GameObject* object, LinkBehaviour behaviour) const {
    TweenNode* n = Node();
    if (!n) return;
    n->link = Ref<GameObject>(object);
    n->linkBehaviour = behaviour;
}

void TweenRef::ApplyAutoKill(bool autoKill) const {
    if (TweenNode* n = Unsequenced(Node(), "SetAutoKill")) n->autoKill = autoKill;
}

void TweenRef::ApplyCallback(Event event, std::function<void()> callback) const {
    TweenNode* n = Node();
    if (!n) return;
    switch (event) {
        case Event::Start:
            n->onStart = std::move(callback);
            break;
        case Event::Update:
            n->onUpdate = std::move(callback);
            break;
        case Event::StepComplete:
            n->onStepComplete = std::move(callback);
            break;
        case Event::Complete:
            n->onComplete = std::move(callback);
            break;
        case Event::Kill:
            n->onKill = std::move(callback);
            break;
    }
}

}  // namespace engine
