#include "engine/render/internal/null/NullBackend.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponent.h"

namespace engine {
namespace {

void Record(CameraRecord& cam, const RenderComponent* owner, const Material* m, RenderPass pass,
            float distance) {
    DrawRecord d;
    d.object = owner ? owner->gameObject().name : "";
    d.material = m ? m->name : "";
    d.pass = pass;
    d.order = int(cam.items.size());
    d.distance = distance;
    cam.items.push_back(std::move(d));
}

}  // namespace

NullBackend::NullBackend(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)) {}

void NullBackend::BeginFrame() {
    m_current = {};
    m_current.frame = ++m_frame;
}

void NullBackend::DrawShadowMap(const FrameLighting&, const DrawList& casters) {
    for (const DrawItem& it : casters.opaque()) {
        if (it.castShadows) m_current.shadowCasters.push_back(it.owner->gameObject().name);
    }
    for (const BallEntry& b : casters.balls()) {
        if (b.castShadows) m_current.shadowCasters.push_back(b.owner->gameObject().name);
    }
}

void NullBackend::DrawCamera(const DrawList& list, const FrameLighting&, bool fromOverlay) {
    CameraRecord& cam = m_current.cameras.emplace_back();
    const CameraView& v = list.view();
    cam.camera = v.name;
    cam.depth = v.depth;
    cam.viewport = v.viewport;
    cam.clearFlags = v.clearFlags;
    cam.fromOverlay = fromOverlay;
    for (const DrawItem& it : list.opaque()) Record(cam, it.owner, it.material, it.pass, it.distance);
    for (const BallBatch& batch : list.ballBatches()) {
        for (uint32_t i : batch.balls) {
            const BallEntry& b = list.balls()[i];
            Record(cam, b.owner, b.material, RenderPass::Ball,
                   v.SortDistance(Vector3(b.instance.centreRadius)));
        }
        ++m_stats.drawCalls;
    }
    for (const DrawItem& it : list.transparent()) Record(cam, it.owner, it.material, it.pass, it.distance);
    for (const DrawItem& it : list.sprites()) Record(cam, it.owner, it.material, it.pass, it.distance);
    m_stats.cameras++;
    m_stats.balls += int(list.balls().size());
    m_stats.drawCalls += int(list.opaque().size() + list.transparent().size() + list.sprites().size());
}

void NullBackend::DrawDebugLines(const CameraView&, const std::vector<DebugLines::Line>& lines) {
    m_current.debugLines += int(lines.size());
}

void NullBackend::EndFrame() {
    m_last = std::move(m_current);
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

void NullBackend::DrawTriangles(const Texture*, const UiVertex*, size_t, const uint32_t*, size_t) {
    m_current.overlayDrawCalls++;
}

void NullBackend::DrawCamera(Camera& camera, const Rect& screenRect) {
    detail::RenderCameraNow(camera, screenRect, true);
}

}  // namespace engine
