/*
 * Gathers debug lines in the context's state, taking new ones only while enabled.
 */
#include "engine/render/DebugLines.h"

#include "engine/context/Context.h"

namespace engine {
namespace {
struct LinesState {
    bool enabled = false;
    std::vector<DebugLines::Line> lines;
};
LinesState& S() {
    return ContextState<LinesState>();
}
std::vector<DebugLines::Line>& Lines() {
    return S().lines;
}
}  // namespace

void DebugLines::SetEnabled(bool enabled) {
    S().enabled = enabled;
    // Lines already gathered go too, so none are drawn after switching off.
    if (!enabled) Clear();
}
bool DebugLines::enabled() {
    return S().enabled;
}
void DebugLines::Add(const Vector3& a, const Vector3& b, const Color& color) {
    // Lines pile up until Clear, which has to be called once per frame.
    if (S().enabled) Lines().push_back({a, b, color});
}
const std::vector<DebugLines::Line>& DebugLines::lines() {
    return Lines();
}
void DebugLines::Clear() {
    Lines().clear();
}

}  // namespace engine
