/*
 * Turns pointer events into handler calls and keeps the selection. Down picks a route for the
 * whole press: a capture query, the UI or the scene; Move and Up then follow that route without
 * choosing again. For a UI press the handlers are looked up once at Down, and checked again before
 * later calls because they may be disabled or destroyed meanwhile. All state sits in one State per
 * context, and handlers may call back into it, so several steps update the state before they call
 * out.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyboardCapture.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {
namespace {

// Set at Down and held until Up, so a drag that began in the scene stays there when it crosses a
// widget.
enum class Route { None, UI, Scene, Captured };

struct Press {
    Route route = Route::None;
    Ref<Component> up;     // told of the release wherever it happens
    Ref<Component> click;  // a click needs the release over this same handler
    Ref<Component> drag;
    PointerEventData data;
};

struct State {
    bool enabled = true;
    float dragThreshold = 10.f;
    std::function<void(PointerPhase, Vector2)> scene;
    std::function<bool(Vector2)> capture;
    std::vector<std::pair<int, std::function<bool(Vector2)>>> captures;
    int lastCaptureId = 0;
    Ref<GameObject> selected;
    Press press;
    // Refilled by the raycasts; kept here so its storage can be reused.
    std::vector<UIElement> elements;
};

State& S() {
    return ContextState<State>();
}

template <class T>
Component* FindHandler(GameObject* go) {
    // The nearest object wins, then component order on it. The result is a Component, since the
    // handler interfaces have no common base that a Ref could hold.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return c.get();
    }
    return nullptr;
}

/// On the object itself (selection belongs to one object).
template <class T>
T* FindOn(GameObject* go) {
    if (!go) return nullptr;
    for (const auto& c : go->components())
        if (c->isActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Live(const Ref<Component>& ref) {
    // Used for handlers stored at Down, which may have been disabled or destroyed by the time they
    // are needed.
    Component* c = ref.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<T*>(c) : nullptr;
}

GameObject* RaycastNow(Vector2 p) {
    // Collected for each query, as handlers of earlier events may have changed the hierarchy.
    UIHierarchy::Collect(S().elements);
    Graphic* g = UIRaycaster::RaycastTop(S().elements, p);
    return g ? &g->gameObject() : nullptr;
}

void UpdateSelection(GameObject* hit) {
    // A hit with no select handler on it or above it clears the selection.
    Component* handler = FindHandler<ISelectHandler>(hit);
    EventSystem::SetSelectedGameObject(handler ? &handler->gameObject() : nullptr);
}

void PressUI(GameObject* hit, Vector2 p) {
    Press& press = S().press;
    press = {};
    press.route = Route::UI;
    press.data.position = press.data.pressPosition = p;
    press.data.pointerCurrentRaycast = hit;
    press.data.eligibleForClick = true;
    // Before OnPointerDown, so the old selection hears OnDeselect before the new press is handled.
    UpdateSelection(hit);
    press.up = FindHandler<IPointerUpHandler>(hit);
    press.click = FindHandler<IPointerClickHandler>(hit);
    press.drag = FindHandler<IDragHandler>(hit);
    if (auto* down = dynamic_cast<IPointerDownHandler*>(FindHandler<IPointerDownHandler>(hit)))
        down->OnPointerDown(press.data);
    // Goes through Live because OnPointerDown has just run and may have disabled the drag target.
    if (auto* init = Live<IInitializePotentialDragHandler>(press.drag))
        init->OnInitializePotentialDrag(press.data);
}

void BeginDrag(Press& press) {
    press.data.dragging = true;
    press.data.eligibleForClick = false;
    if (auto* begin = Live<IBeginDragHandler>(press.drag)) begin->OnBeginDrag(press.data);
    // The pressed widget lets go once something else (a scroll view) takes the drag.
    Component* up = press.up.Get();
    // Compares objects, not components: a widget with separate up and drag components on one
    // object stays pressed while it is dragged.
    if (up && press.drag.Get() && &up->gameObject() != &press.drag.Get()->gameObject()) {
        if (auto* h = Live<IPointerUpHandler>(press.up)) h->OnPointerUp(press.data);
        // Forgotten so that ReleaseUI does not send a second OnPointerUp.
        press.up = nullptr;
    }
}

void MoveUI(Vector2 p) {
    Press& press = S().press;
    // Taken before position is overwritten. The first OnDrag therefore gets the last step only,
    // not the whole way from pressPosition.
    press.data.delta = p - press.data.position;
    press.data.position = p;
    // With no drag handler the press never becomes a drag, so moving alone does not cost it the
    // click.
    if (!press.drag.Get()) return;
    const float threshold = press.data.useDragThreshold ? S().dragThreshold : 0.f;
    // At the default of 10, a press at (100, 100) moved to (106, 108) has gone exactly 10 and
    // starts the drag; at (105, 108) it has gone about 9.4 and does not. A threshold of 0 starts
    // it on the first move event.
    if (!press.data.dragging && glm::length(p - press.data.pressPosition) >= threshold) BeginDrag(press);
    if (press.data.dragging)
        if (auto* drag = Live<IDragHandler>(press.drag)) drag->OnDrag(press.data);
}

void ReleaseUI(Vector2 p, bool allowClick) {
    Press press = S().press;  // handlers may start a new press
    // Cleared before any handler runs, so one that switches input off does not release the same
    // press again.
    S().press = {};
    press.data.delta = p - press.data.position;
    press.data.position = p;
    GameObject* hit = allowClick ? RaycastNow(p) : nullptr;
    press.data.pointerCurrentRaycast = hit;
    if (auto* up = Live<IPointerUpHandler>(press.up)) up->OnPointerUp(press.data);
    // The handler is looked up again from the release point. Pressing a button's label and
    // releasing on its icon still clicks, as both lead up to the same button.
    if (allowClick && press.data.eligibleForClick && press.click.Get() &&
        FindHandler<IPointerClickHandler>(hit) == press.click.Get())
        if (auto* click = Live<IPointerClickHandler>(press.click)) click->OnPointerClick(press.data);
    // Last in the order: up, click, end of drag.
    if (press.data.dragging)
        if (auto* end = Live<IEndDragHandler>(press.drag)) end->OnEndDrag(press.data);
}

void Down(Vector2 p) {
    State& s = S();
    if (s.press.route == Route::UI) ReleaseUI(p, false);  // a lost release: never a click
    if (s.press.route == Route::Scene && s.scene) s.scene(PointerPhase::Up, p);
    s.press = {};
    // Asked in the order they were added, stopping at the first that says yes; the single capture
    // query comes after them.
    const bool taken =
        std::any_of(s.captures.begin(), s.captures.end(), [p](const auto& c) { return c.second(p); });
    if (taken || (s.capture && s.capture(p))) {
        // Dispatch has no branch for this route, so the moves are dropped and the Up only resets
        // the press.
        s.press.route = Route::Captured;
        return;
    }
    GameObject* hit = s.enabled ? RaycastNow(p) : nullptr;
    if (hit) {
        PressUI(hit, p);
        return;
    }
    // Pressing empty space deselects, before the scene hears of the press.
    if (s.enabled) EventSystem::SetSelectedGameObject(nullptr);
    s.press.route = Route::Scene;
    if (s.scene) s.scene(PointerPhase::Down, p);
}

}  // namespace

void EventSystem::Install(FrameLoop& loop) {
    loop.Add(FramePhase::PointerDispatch, [] { ProcessFrame(); });
    // Typing into a field is not playing: the game's keys wait until it lets go.
    static const int s_typing = KeyboardCapture::Add([] {
        // Registered once by the static, however often Install runs; the state is looked up at
        // each call.
        GameObject* selected = S().selected.Get();
        const InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
        return field && field->isFocused();
    });
    (void)s_typing;
}

void EventSystem::ProcessFrame() {
    // Laid out every frame, drawn or not: headless runs read positions too.
    UIHierarchy::LayoutAll();
    // Copied: a handler may inject events, which land in the next frame.
    const std::vector<PointerEvent> events = Input::pointerEvents();
    for (const PointerEvent& e : events) Dispatch(e);
    // Checked after the events, since presses must still reach the scene while UI input is off.
    if (!S().enabled) return;
    if (GameObject* sel = S().selected.Get()) {
        if (!sel->activeInHierarchy()) {
            SetSelectedGameObject(nullptr);
        } else if (auto* h = FindOn<IUpdateSelectedHandler>(sel)) {
            h->OnUpdateSelected();
        }
    }
}

void EventSystem::Dispatch(const PointerEvent& e) {
    State& s = S();
    switch (e.phase) {
        case PointerPhase::Down:
            Down(e.position);
            break;
        case PointerPhase::Move:
            if (s.press.route == Route::UI) MoveUI(e.position);
            if (s.press.route == Route::Scene && s.scene) s.scene(PointerPhase::Move, e.position);
            break;
        case PointerPhase::Up: {
            const Route route = s.press.route;
            if (route == Route::UI) {
                ReleaseUI(e.position, true);
            } else {
                // Reset before the scene handler runs, hence the copy of the route above.
                s.press = {};
                if (route == Route::Scene && s.scene) s.scene(PointerPhase::Up, e.position);
            }
            break;
        }
    }
}

void EventSystem::SetInputEnabled(bool enabled) {
    State& s = S();
    if (s.enabled == enabled) return;
    // The release and deselect handlers run while input still counts as enabled; the flag changes
    // last.
    if (!enabled && s.press.route == Route::UI) ReleaseUI(s.press.data.position, false);
    if (!enabled) SetSelectedGameObject(nullptr);
    s.enabled = enabled;
}

bool EventSystem::inputEnabled() {
    return S().enabled;
}

bool EventSystem::IsPointerOverGameObject() {
    const Vector2 p = Input::mousePosition();
    if (S().capture && S().capture(p)) return true;
    return S().enabled && RaycastNow(p) != nullptr;
}

GameObject* EventSystem::Raycast(Vector2 screen) {
    return RaycastNow(screen);
}

Graphic* EventSystem::RaycastGraphic(Vector2 screen) {
    UIHierarchy::Collect(S().elements);
    return UIRaycaster::RaycastTop(S().elements, screen);
}

void EventSystem::SetScenePointerHandler(std::function<void(PointerPhase, Vector2)> handler) {
    S().scene = std::move(handler);
}

void EventSystem::SetPointerCaptureQuery(std::function<bool(Vector2)> query) {
    S().capture = std::move(query);
}

int EventSystem::AddPointerCaptureQuery(std::function<bool(Vector2)> query) {
    State& s = S();
    // Ids count up from 1, and a removed one is not handed out again.
    s.captures.emplace_back(++s.lastCaptureId, std::move(query));
    return s.lastCaptureId;
}

void EventSystem::RemovePointerCaptureQuery(int id) {
    std::erase_if(S().captures, [id](const auto& c) { return c.first == id; });
}

GameObject* EventSystem::currentSelectedGameObject() {
    return S().selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    State& s = S();
    GameObject* old = s.selected.Get();
    if (old == object) return;
    // Stored before the callbacks, so they see the new selection, and selecting the same object
    // again from inside them returns early.
    s.selected = object;
    if (auto* h = FindOn<IDeselectHandler>(old)) h->OnDeselect();
    if (auto* h = FindOn<ISelectHandler>(object)) h->OnSelect();
}

float EventSystem::pixelDragThreshold() {
    return S().dragThreshold;
}
void EventSystem::SetPixelDragThreshold(float pixels) {
    S().dragThreshold = pixels;
}

}  // namespace engine
