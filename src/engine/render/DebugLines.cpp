/*
 * Buffers lines in one static vector behind a switch; disabling also empties it, so nothing queued
 * survives until the next enabling.
 */
#include "engine/render/DebugLines.h"

namespace engine {
namespace {
bool s_enabled = false;
std::vector<DebugLines::Line>& Lines() {
    // Built on first use, so static initialisation order does not matter.
    static std::vector<DebugLines::Line> s_lines;
    return s_lines;
}
}  // namespace

void DebugLines::SetEnabled(bool enabled) {
    s_enabled = enabled;
    if (!enabled) Clear();
}
bool DebugLines::enabled() {
    return s_enabled;
}
void DebugLines::Add(const Vector3& a, const Vector3& b, const Color& color) {
    if (s_enabled) Lines().push_back({a, b, color});
}
const std::vector<DebugLines::Line>& DebugLines::lines() {
    return Lines();
}
void DebugLines::Clear() {
    Lines().clear();
}

}  // namespace engine
