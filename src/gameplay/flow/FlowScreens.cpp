/*
 * Caches the result of a scene search, kept per engine context, so that repeated calls need not
 * search again.
 */
#include "gameplay/flow/FlowScreens.h"

#include "engine/context/Context.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace {
struct RememberedScreens {
    engine::Ref<engine::Object> screens;
};
engine::Ref<engine::Object>& Remembered() {
    return engine::ContextState<RememberedScreens>().screens;
}
}  // namespace

IFlowScreens* FlowScreens::Get() {
    engine::Ref<engine::Object>& remembered = Remembered();
    if (auto* screens = dynamic_cast<IFlowScreens*>(remembered.Get())) return screens;
    IFlowScreens* found = engine::FindObjectOfType<IFlowScreens>(true);
    // A failed search stores null, so the next call searches again.
    remembered = dynamic_cast<engine::Object*>(found);
    return found;
}

void FlowScreens::Reset() {
    Remembered() = nullptr;
}
