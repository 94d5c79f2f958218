/*
 * Drives a carousel from Update: it measures each item's distance from the centre, takes the
 * nearest as `minButtonNum`, resizes the items and eases the panel towards the chosen one. Start
 * collects the items and launches a delayed read of their spacing, which the easing needs.
 * Onvaluechange suspends the easing while the view moves fast.
 */
#include "ui/effects/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/time/Log.h"
#include "engine/time/Time.h"

void ScrollSnap::Start() {
    groupItem.clear();
    if (ScrollPanel) {
        for (engine::Transform* child : ScrollPanel->transform().children())
            groupItem.push_back(child->gameObject().GetComponent<engine::RectTransform>());
    }
    // Update indexes both lists together, so they must have the same length.
    _distance.assign(groupItem.size(), 0.f);
    StartCoroutine(IE_ReadSpacing());
}

engine::Routine ScrollSnap::IE_ReadSpacing() {
    co_await engine::WaitForSecondsRealtime(SPACING_DELAY);
    // The spacing is taken from the first two items alone and cut to a whole number, so 300.7
    // becomes 300. Until this runs, or with fewer than two items, it keeps its earlier value, 0 by
    // default.
    if (groupItem.size() >= 2 && groupItem[0] && groupItem[1])
        bttnDistance = int(groupItem[1]->anchoredPosition().x - groupItem[0]->anchoredPosition().x);
}

void ScrollSnap::Update() {
    if (!_center || groupItem.empty()) return;
    const float centre = _center->anchoredPosition().x;
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < groupItem.size(); ++i) {
        // An empty slot gets the largest float, so it loses to any real item.
        _distance[i] = groupItem[i] ? std::abs(centre - groupItem[i]->transform().position().x)
                                    : std::numeric_limits<float>::max();
        nearest = std::min(nearest, _distance[i]);
    }
    for (size_t i = 0; i < groupItem.size(); ++i) {
        // Exact comparison works because `nearest` is a copy of one of these values. On a tie each
        // tied item is processed and the last one stays chosen.
        if (_distance[i] != nearest) continue;
        minButtonNum = int(i);
        engine::Log::Info(std::to_string(minButtonNum));
        AdjustSizes(minButtonNum);
    }
    if (isRunning || !ScrollPanel) return;
    const engine::Vector2 at = ScrollPanel->anchoredPosition();
    // With a spacing of 300 and item 2 chosen, the panel heads for x = -600.
    const float goal = -float(bttnDistance) * float(minButtonNum);
    // A 0.016 second frame covers 8% of the remaining way; the clamp stops frames longer than 0.2
    // seconds from overshooting.
    const float factor = std::clamp(engine::Time::deltaTime() * 5.f, 0.f, 1.f);
    ScrollPanel->SetAnchoredPosition({at.x + (goal - at.x) * factor, at.y});
}

void ScrollSnap::AdjustSizes(int chosen) {
    const float t = std::clamp(engine::Time::deltaTime() * 0.5f, 0.f, 1.f);
    for (size_t i = 0; i < groupItem.size(); ++i) {
        engine::RectTransform* item = groupItem[i].Get();
        if (!item) continue;
        const engine::Vector3 v = item->transform().localScale();
        const engine::Vector3 step = scale + (v - scale) * t;
        if (int(i) == chosen) {
            // The limit is tested before the step, so the chosen item can end slightly above 1,
            // and the others slightly below MIN_SCALE.
            if (v.x <= 1.f) item->transform().SetLocalScale(v + step);
        } else if (v.x >= MIN_SCALE) {
            item->transform().SetLocalScale(v - step);
        }
    }
}

void ScrollSnap::Onvaluechange() {
    // The absolute value covers both directions; a missing scroll view counts as not running, so
    // snapping goes on.
    isRunning = _RectPanel && std::abs(_RectPanel->velocity().x) > FLING_SPEED;
}

void ScrollSnap::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(ScrollPanel)(_center)(_RectPanel);
    for (engine::Ref<engine::RectTransform>& item : groupItem) visitor(item);
}
