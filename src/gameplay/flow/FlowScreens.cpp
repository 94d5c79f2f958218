/*
 * Get answers from the remembered reference while it still holds an IFlowScreens and searches the
 * scene otherwise. A search that finds nothing is repeated on the next call.
 */
#include "gameplay/flow/FlowScreens.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace {
engine::Ref<engine::Object>& Remembered() {
    static engine::Ref<engine::Object> s_Screens;
    return s_Screens;
}
}  // namespace

IFlowScreens* FlowScreens::Get() {
    engine::Ref<engine::Object>& remembered = Remembered();
    if (auto* screens = dynamic_cast<IFlowScreens*>(remembered.Get())) return screens;
    IFlowScreens* found = engine::FindObjectOfType<IFlowScreens>(true);
    // The interface pointer is cast across to engine::Object, the type the reference can hold.
    remembered = dynamic_cast<engine::Object*>(found);
    return found;
}

void FlowScreens::Reset() {
    Remembered() = nullptr;
}
