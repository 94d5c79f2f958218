#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace test {

/// A UI object `name` under `parent` whose rect of `size` sits at `at` (anchored position).
inline engine::GameObject* UiBox(const char* name, engine::GameObject* parent, engine::Vector2 at,
                                 engine::Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, &parent->transform());
    auto* rt = go->GetComponent<engine::RectTransform>();
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    return go;
}

}  // namespace test
