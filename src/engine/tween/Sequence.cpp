/*
 * Checks every edit of a sequence before passing it to the tween node that holds the timeline.
 * Each method first asks Editable for its own node, then Placeable for the tween to add, and does
 * nothing if either gives null. Refused edits are logged, except on a sequence that no longer
 * exists. The methods return the sequence itself, so a chain carries on after a refusal.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/time/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenNode;

namespace {
// Returns null so that a check can log and give up in one statement.
TweenNode* Refuse(const char* operation, const char* why) {
    Log::Error(std::string("Sequence.") + operation + ": " + why);
    return nullptr;
}
}  // namespace

TweenNode* Sequence::Editable(const char* operation) const {
    TweenNode* s = Node();
    if (!s) return nullptr;  // a finished sequence: as inert as every other call
    if (!s->isSequence) return Refuse(operation, "the handle is not a sequence");
    if (s->startupDone) return Refuse(operation, "the sequence has already started");
    // A nested sequence is closed because its end time was fixed in the parent when it was placed.
    // This also rules out cycles: once B is inside A, B can no longer take A.
    if (s->parent) return Refuse(operation, "the sequence is already inside another sequence");
    return s;
}

TweenNode* Sequence::Placeable(const TweenRef& tween, const char* operation) const {
    // Slot and generation are looked up together, so a handle whose tween is gone is refused here.
    TweenNode* t = TweenManager::Instance().Resolve(tween.m_slot, tween.m_generation);
    if (!t) return Refuse(operation, "the tween is no longer active");
    if (t == Node()) return Refuse(operation, "a sequence cannot contain itself");
    if (t->parent) return Refuse(operation, "the tween is already inside a sequence");
    if (t->startupDone) return Refuse(operation, "the tween has already started");
    return t;
}

Sequence& Sequence::Append(const TweenRef& tween) {
    TweenNode* s = Editable("Append");
    // Placeable is asked only when the sequence is editable, so a bad call logs one error at most.
    // The tween's own delay is added: at length 2, a tween with delay 0.5 and duration 1 runs from
    // 2.5 to 3.5.
    if (TweenNode* t = s ? Placeable(tween, "Append") : nullptr) s->InsertTween(*t, s->duration);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    TweenNode* s = Editable("Join");
    // The last insert time includes that entry's delay and is also set by callbacks.
    // AppendInterval leaves it alone, while PrependInterval sets it to 0.
    if (TweenNode* t = s ? Placeable(tween, "Join") : nullptr) s->InsertTween(*t, s->lastInsertTime);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenRef& tween) {
    TweenNode* s = Editable("Insert");
    if (TweenNode* t = s ? Placeable(tween, "Insert") : nullptr) s->InsertTween(*t, atPosition);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenNode* s = Editable("AppendInterval")) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenNode* s = Editable("PrependInterval")) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenNode* s = Editable("AppendCallback")) s->InsertCallback(std::move(callback), s->duration);
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (TweenNode* s = Editable("InsertCallback")) s->InsertCallback(std::move(callback), atPosition);
    return *this;
}

}  // namespace engine
