/*
 * Rebuilds the UI's geometry and draws it from an overlay registered with the renderer. Build
 * collects the elements in drawing order, skips those that cannot be seen and lets the rest write
 * themselves into a draw list; Draw then replays that list's batches on the render context. The
 * buffers, the overlay id and the last list live in per-context state, so lastFrame() returns what
 * the overlay last built.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/UIMeshWriter.h"

namespace engine {
namespace {

// Compares the bounding box of the vertices from firstVertex on with the area. Merely touching an
// edge does not count as overlapping.
bool Overlaps(const UIDrawList& list, size_t firstVertex, const Rect& area) {
    const auto& v = list.vertices();
    if (firstVertex >= v.size()) return false;
    Vector2 lo = v[firstVertex].position, hi = lo;
    for (size_t i = firstVertex + 1; i < v.size(); ++i) {
        lo = glm::min(lo, v[i].position);
        hi = glm::max(hi, v[i].position);
    }
    return hi.x > area.x && lo.x < area.xMax() && hi.y > area.y && lo.y < area.yMax();
}

// Reused buffers: no allocation once warm.
struct UIRenderState {
    std::vector<UIElement> elements;
    std::vector<uint32_t> indices;
    // 0 means no overlay is installed.
    int overlayId = 0;
    UIDrawList lastFrame;
};
UIRenderState& S() {
    return ContextState<UIRenderState>();
}

}  // namespace

UIRenderer::Stats UIRenderer::Build(UIDrawList& out) {
    Stats stats;
    out.Clear();
    std::vector<UIElement>& elements = S().elements;
    UIHierarchy::Collect(elements);
    const Rect screen(0, 0, float(Input::screenWidth()), float(Input::screenHeight()));
    for (const UIElement& e : elements) {
        Graphic* g = e.graphic;
        // Nested masks that do not meet leave a clip of zero size, which ends here.
        if (e.alpha <= 0.f || (e.clipped && (e.clip.width <= 0 || e.clip.height <= 0))) {
            ++stats.culled;
            continue;
        }
        // Far outside the visible area: not even written (long scroll lists). The margin
        // leaves room for shadows reaching out of the rect.
        const Rect area = e.clipped ? e.clip : screen;
        Rect r = g->rectTransform().ScreenRect();
        // Half the rect's size, but at least 64 pixels: a width of 300 gives 150, a width of 40
        // gives 64.
        const float mx = std::max(64.f, r.width * 0.5f), my = std::max(64.f, r.height * 0.5f);
        if (r.xMax() + mx < area.x || r.x - mx > area.xMax() || r.yMax() + my < area.y ||
            r.y - my > area.yMax()) {
            ++stats.culled;
            continue;
        }
        // Must come before Populate, because the clip applies to the triangles that follow it.
        out.SetClip(e.clipped, e.clip);
        const UIDrawList::Mark mark = out.GetMark();
        UIMeshWriter writer(out, g->transform().localToWorldMatrix(), e.alpha);
        g->Populate(writer);
        // Without new vertices there is nothing to test: the graphic counts as neither drawn nor
        // culled, and any batch it added stays in the list.
        if (out.vertices().size() == mark.vertices) continue;
        // The earlier test used the rect with its margin; this one uses the geometry actually
        // written, and undoes it if it lies outside.
        if (!Overlaps(out, mark.vertices, area)) {
            out.Rollback(mark);
            ++stats.culled;
            continue;
        }
        ++stats.graphics;
    }
    return stats;
}

void UIRenderer::Draw(RenderContext& ctx, const UIDrawList& list) {
    std::vector<uint32_t>& scratch = S().indices;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    bool scissor = false;
    for (const UIBatch& b : list.batches()) {
        if (b.clipped)
            ctx.SetScissor(b.clip);
        else if (scissor)
            ctx.ClearScissor();
        // Remembers whether a scissor is in force, so an unclipped batch clears it only when the
        // one before had set it.
        scissor = b.clipped;
        if (b.kind == UIBatch::Kind::Camera) {
            if (!b.camera) continue;
            const uint32_t mask = b.camera->cullingMask;
            // The mask is borrowed for this draw and put back afterwards; 0 keeps the camera's
            // own.
            if (b.cullingMask) b.camera->cullingMask = b.cullingMask;
            ctx.DrawCamera(*b.camera, b.viewport);
            b.camera->cullingMask = mask;
            continue;
        }
        if (b.indexCount == 0) continue;
        // Only the batch's own vertices go to the GPU.
        uint32_t lo = UINT32_MAX, hi = 0;
        for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
            lo = std::min(lo, indices[i]);
            hi = std::max(hi, indices[i]);
        }
        scratch.resize(b.indexCount);
        // Indices are rebased to the slice that is sent: a batch using vertices 8 to 11 sends four
        // vertices and indices 0 to 3.
        for (uint32_t i = 0; i < b.indexCount; ++i) scratch[i] = indices[b.firstIndex + i] - lo;
        ctx.DrawTriangles(b.texture.get(), &vertices[lo], hi - lo + 1, scratch.data(), scratch.size());
    }
    // Keeps the last batch's clip from affecting whatever is drawn next.
    if (scissor) ctx.ClearScissor();
}

void UIRenderer::Install() {
    // A reference into the context state, so the new id is stored there and a repeated Install
    // replaces the overlay instead of adding a second.
    int& id = S().overlayId;
    if (id) Renderer::RemoveOverlay(id);
    id = Renderer::AddOverlay(OVERLAY_ORDER, [](RenderContext& ctx) {
        // Looked up on each run, as the callback captures nothing.
        UIDrawList& list = lastFrameMutable();
        Build(list);
        Draw(ctx, list);
    });
}

const UIDrawList& UIRenderer::lastFrame() {
    return lastFrameMutable();
}

UIDrawList& UIRenderer::lastFrameMutable() {
    return S().lastFrame;
}

}  // namespace engine
