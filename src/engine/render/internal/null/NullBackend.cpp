/*
 * Writes what would be drawn into a frame record and makes no graphics calls. BeginFrame resets
 * the counters, the draw calls fill m_current, and EndFrame trims its lists and swaps it into
 * m_last, so record() shows a frame only once it has ended. The lists are overwritten slot by slot
 * and not cleared first, so until they are trimmed the separate used counts tell which entries
 * belong to this frame.
 */
#include "engine/render/internal/null/NullBackend.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponent.h"

namespace engine {
namespace {

/// Slot `used` of `list` for rewriting (its strings keep their room), grown when it is new.
template <class T>
T& Reuse(std::vector<T>& list, size_t& used) {
    // With 3 slots left from before, the first three calls return slots 0, 1 and 2 and the fourth
    // appends. A reused slot still holds its old values, so the caller must set every field. A
    // later append may move the list, which ends references taken earlier.
    if (used == list.size()) list.emplace_back();
    return list[used++];
}

void Record(CameraRecord& cam, size_t& used, const RenderComponent* owner, const Material* m, RenderPass pass,
            float distance) {
    // Taken before Reuse raises the count, so orders run from 0 within a camera, across all its
    // passes.
    const int order = int(used);
    DrawRecord& d = Reuse(cam.items, used);
    // Without an owner the name is cleared explicitly, or the slot would show the object of an
    // earlier frame; the material below likewise.
    if (owner)
        d.object = owner->gameObject().name;
    else
        d.object.clear();
    if (m)
        d.material = m->name;
    else
        d.material.clear();
    d.pass = pass;
    d.order = order;
    d.distance = distance;
}

}  // namespace

NullBackend::NullBackend(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)) {}

void NullBackend::BeginFrame() {
    m_current.frame = ++m_frame;
    m_current.overlayDrawCalls = m_current.overlayQuads = m_current.debugLines = 0;
    m_camerasUsed = m_castersUsed = 0;
}

void NullBackend::DrawShadowMap(const FrameLighting&, const DrawList& casters) {
    for (const DrawItem& it : casters.opaque()) {
        if (it.castShadows) Reuse(m_current.shadowCasters, m_castersUsed) = it.owner->gameObject().name;
    }
    for (const BallEntry& b : casters.balls()) {
        if (b.castShadows) Reuse(m_current.shadowCasters, m_castersUsed) = b.owner->gameObject().name;
    }
}

// Items are recorded as opaque meshes, balls by batch, transparent meshes, then sprites; the order
// field follows that sequence.
void NullBackend::DrawCamera(const DrawList& list, const FrameLighting&, bool fromOverlay) {
    CameraRecord& cam = Reuse(m_current.cameras, m_camerasUsed);
    size_t used = 0;
    const CameraView& v = list.view();
    cam.camera = v.name;
    cam.depth = v.depth;
    cam.viewport = v.viewport;
    cam.clearFlags = v.clearFlags;
    cam.fromOverlay = fromOverlay;
    for (const DrawItem& it : list.opaque()) Record(cam, used, it.owner, it.material, it.pass, it.distance);
    for (const BallBatch& batch : list.ballBatches()) {
        // A batch holds indexes into list.balls(). Each ball gets a record of its own but the
        // batch counts as one draw call: 10 balls in one batch make 10 records and 1 call.
        for (uint32_t i : batch.balls) {
            const BallEntry& b = list.balls()[i];
            Record(cam, used, b.owner, b.material, RenderPass::Ball,
                   v.SortDistance(Vector3(b.instance.centreRadius)));
        }
        ++m_stats.drawCalls;
    }
    for (const DrawItem& it : list.transparent())
        Record(cam, used, it.owner, it.material, it.pass, it.distance);
    for (const DrawItem& it : list.sprites()) Record(cam, used, it.owner, it.material, it.pass, it.distance);
    // Drops items left in this slot by an earlier frame that recorded more.
    cam.items.resize(used);
    m_stats.cameras++;
    m_stats.balls += int(list.balls().size());
    m_stats.drawCalls += int(list.opaque().size() + list.transparent().size() + list.sprites().size());
}

void NullBackend::DrawDebugLines(const CameraView&, const std::vector<DebugLines::Line>& lines) {
    m_current.debugLines += int(lines.size());
}

// Cameras and casters beyond this frame's counts are stale and are cut off before the record is
// handed over.
void NullBackend::EndFrame() {
    m_current.cameras.resize(m_camerasUsed);
    m_current.shadowCasters.resize(m_castersUsed);
    std::swap(m_last, m_current);
}

bool NullBackend::Screenshot(const std::string& path, std::string* error) {
    if (error) *error = "screenshot " + path + ": the null backend draws no pixels";
    return false;
}

void NullBackend::SetSize(int width, int height) {
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
}

void NullBackend::DrawQuads(const Texture*, const UiVertex*, size_t quadCount) {
    m_current.overlayDrawCalls++;
    m_current.overlayQuads += int(quadCount);
}

// Triangles add a draw call but no quads, so overlayQuads covers DrawQuads alone.
void NullBackend::DrawTriangles(const Texture*, const UiVertex*, size_t, const uint32_t*, size_t) {
    m_current.overlayDrawCalls++;
}

void NullBackend::DrawCamera(Camera& camera, const Rect& screenRect) {
    detail::RenderCameraNow(camera, screenRect, true);
}

}  // namespace engine
