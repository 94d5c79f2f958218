/*
 * Gathers pointer, key and text events into queues and turns them into a per-frame state that the
 * game polls. The Inject functions append to the queues under a mutex; BeginFrame takes the queues
 * over and works out the pressed, released and held states from them. An injected event is
 * therefore invisible to the getters until the next BeginFrame. The getters take no lock, so they
 * belong on the thread that runs BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <mutex>

#include "engine/context/Context.h"

namespace engine {
namespace {

struct InputState {
    std::mutex mutex;  // the window thread and injectors may queue while a frame runs
    std::vector<PointerEvent> queuedPointer;
    std::vector<KeyEvent> queuedKeys;
    std::string queuedText;

    // From here on the fields are what the getters read; BeginFrame replaces the three lists and
    // updates the rest.
    std::vector<PointerEvent> framePointer;
    std::vector<KeyEvent> frameKeys;
    std::string frameText;
    // Keys now down, each listed at most once.
    std::vector<std::string> held;
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    Vector2 pointer{0, 0};
    int width = 540, height = 960;
};

InputState& S() {
    return ContextState<InputState>();
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().pointerDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().pointerHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().pointerUp;
}
Vector2 Input::mousePosition() {
    return S().pointer;
}

bool Input::GetKeyDown(const std::string& key) {
    const auto& keys = S().frameKeys;
    // Searches this frame's events, not the held list: a key pressed and released within one frame
    // is reported here although GetKey already answers false.
    return std::any_of(keys.begin(), keys.end(), [&](const KeyEvent& e) { return e.down && e.key == key; });
}

bool Input::GetKey(const std::string& key) {
    const auto& held = S().held;
    return std::find(held.begin(), held.end(), key) != held.end();
}

// The returned reference shows the current frame only; BeginFrame changes the contents behind it.
// The same goes for the two event lists below.
const std::string& Input::inputString() {
    return S().frameText;
}
const std::vector<PointerEvent>& Input::pointerEvents() {
    return S().framePointer;
}
const std::vector<KeyEvent>& Input::keyEvents() {
    return S().frameKeys;
}

void Input::InjectPointer(PointerPhase phase, Vector2 position) {
    std::lock_guard lock(S().mutex);
    S().queuedPointer.push_back({phase, position});
}

void Input::InjectKey(const std::string& key, bool down) {
    std::lock_guard lock(S().mutex);
    S().queuedKeys.push_back({key, down});
}

void Input::InjectText(const std::string& utf8) {
    std::lock_guard lock(S().mutex);
    S().queuedText += utf8;
}

void Input::SetScreenSize(int width, int height) {
    // At least 1, so that callers can divide by the size.
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}

int Input::screenWidth() {
    return S().width;
}
int Input::screenHeight() {
    return S().height;
}

void Input::BeginFrame() {
    InputState& s = S();
    {
        std::lock_guard lock(s.mutex);
        // Swapping and then clearing keeps both buffers' capacity for reuse and holds the lock
        // only briefly. What is cleared is the previous frame's events.
        s.framePointer.swap(s.queuedPointer);
        s.queuedPointer.clear();
        s.frameKeys.swap(s.queuedKeys);
        s.queuedKeys.clear();
        s.frameText.swap(s.queuedText);
        s.queuedText.clear();
    }
    // Down and up last one frame, while pointerHeld carries over until an Up event arrives.
    s.pointerDown = s.pointerUp = false;
    // Applied in order, so the last event decides position and held state. Down at (10, 20) and Up
    // at (12, 20) in one frame leave pointerDown and pointerUp both true, pointerHeld false and
    // the pointer at (12, 20).
    for (const PointerEvent& e : s.framePointer) {
        s.pointer = e.position;
        if (e.phase == PointerPhase::Down) {
            s.pointerDown = true;
            s.pointerHeld = true;
        } else if (e.phase == PointerPhase::Up) {
            s.pointerUp = true;
            s.pointerHeld = false;
        }
    }
    for (const KeyEvent& e : s.frameKeys) {
        auto it = std::find(s.held.begin(), s.held.end(), e.key);
        // A repeated down for a held key adds nothing, so one erase is enough on release; a
        // release of a key that is not held is ignored.
        if (e.down && it == s.held.end()) s.held.push_back(e.key);
        if (!e.down && it != s.held.end()) s.held.erase(it);
    }
}

void Input::Reset() {
    std::lock_guard lock(S().mutex);
    InputState& s = S();
    // Events still queued are dropped as well, so none surfaces in the next frame. The pointer
    // position and screen size are kept.
    s.queuedPointer.clear();
    s.queuedKeys.clear();
    s.queuedText.clear();
    s.framePointer.clear();
    s.frameKeys.clear();
    s.frameText.clear();
    s.held.clear();
    s.pointerHeld = s.pointerDown = s.pointerUp = false;
}

}  // namespace engine
