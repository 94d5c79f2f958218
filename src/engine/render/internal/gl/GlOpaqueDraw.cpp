// Opaque meshes: shadow lookups only where shadows can fall, and the stored layer that
// spares drawing them at all while nothing about them changes.
#include "engine/render/ShadowReach.h"
#include "engine/render/VertexLighting.h"
#include "engine/render/internal/gl/GlBackendImpl.h"
#include "engine/render/internal/gl/GlDrawHelpers.h"

namespace engine::gl {
namespace {

bool Receives(const engine::DrawItem& it) {
    return it.receiveShadows && ModeOf(it.material->shader) == MODE_LIT;
}

}  // namespace

bool GlBackend::ShadowMapReady() const {
    return m_lighting && m_lighting->shadowLight >= 0 && m_targets.shadowTexture();
}

void GlBackend::DrawOpaque(const DrawList& list, bool shadows) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    m_boundMaterial = nullptr;
    const bool shadowMap = shadows && ShadowMapReady();
    for (const engine::DrawItem& it : list.opaque()) {
        const int lit = VertexLighting::Suits(*it.mesh, *it.material) ? MODE_VERTEX_LIT : MODE_LIT;
        if (!shadowMap || !Receives(it)) {
            DrawOpaqueItem(it, list, lit, false);
            continue;
        }
        // The shadow lookup is a large share of a pixel's cost: a big receiver (the table)
        // takes it only where a shadow can fall, and the plain program elsewhere.
        const Bounds box = WorldBox(it, list);
        const Rect reach = ShadowReach::OnScreen(m_lighting->shadowView, list.view(), box);
        const float reachArea = ShadowReach::Area(reach);
        if (reachArea <= 0.f ||
            reachArea >= 0.7f * ShadowReach::Area(ShadowReach::BoxOnScreen(list.view(), box))) {
            DrawOpaqueItem(it, list, lit, reachArea > 0.f);
            continue;
        }
        ScissorTo(reach);
        DrawOpaqueItem(it, list, lit, true);
        ScissorTo(list.view().viewport);
        glDepthFunc(GL_LESS);  // the pixels just drawn are the same depth: kept
        DrawOpaqueItem(it, list, lit, false);
        glDepthFunc(GL_LEQUAL);
    }
}

void GlBackend::DrawOpaqueItem(const engine::DrawItem& it, const DrawList& list, int litMode,
                               bool receiveShadows) {
    const int mode = ModeOf(it.material->shader) == MODE_LIT ? litMode : ModeOf(it.material->shader);
    GlProgram& p = UseMesh(mode, receiveShadows, Textured(it) && mode != MODE_APPLY);
    if (&p != m_boundProgram || it.material != m_boundMaterial || it.texture) {
        SetMaterial(p, *it.material, it.texture);
        m_boundProgram = &p;
        m_boundMaterial = it.texture ? nullptr : it.material;
    }
    DrawItem(it, list);
}

Bounds GlBackend::WorldBox(const engine::DrawItem& it, const DrawList& list) {
    const Bounds& local = it.mesh->bounds();
    if (it.instanceCount == 0) return ShadowReach::WorldBox(local, it.model);
    Bounds box = ShadowReach::WorldBox(local, list.instances()[it.firstInstance].model);
    for (uint32_t i = 1; i < it.instanceCount; ++i) {
        const Bounds b = ShadowReach::WorldBox(local, list.instances()[it.firstInstance + i].model);
        box.min = glm::min(box.min, b.min);
        box.max = glm::max(box.max, b.max);
    }
    return box;
}

GlBackend::LayerUse GlBackend::LayerFor(const DrawList& list, const FrameLighting& lighting,
                                        bool fromOverlay) {
    const CameraView& v = list.view();
    const bool eligible =
        !fromOverlay && !m_frameDrawn && v.clearFlags == CameraClearFlags::SolidColor &&
        m_targets.samples() == 0 && !list.opaque().empty() &&
        SamePixels(v.viewport, Rect(0, 0, float(m_targets.width()), float(m_targets.height())));
    if (!eligible) return LayerUse::None;
    m_stillChecked = true;
    // Stored only once the meshes have held still for a frame: a scene that changes every
    // frame never pays for the copy.
    if (m_layerKey.Update(list, lighting, m_targets.width(), m_targets.height())) {
        m_layerBuilt = false;
        m_stillHolds = StillPicture::None;
        return LayerUse::None;
    }
    if (m_layerBuilt) return LayerUse::Reuse;
    return m_layer.Ensure(m_targets.width(), m_targets.height()) ? LayerUse::Build : LayerUse::None;
}

bool GlBackend::HeldStill(const DrawList& list, const FrameLighting& lighting) {
    // The balls key is taken every frame this camera could use it, so a change is always
    // seen against the frame just before.
    const bool changed = m_ballsKey.Update(list, lighting);
    if (changed || m_shadowRedrawn) m_stillHolds = StillPicture::None;
    return !changed && !m_shadowRedrawn;
}

void GlBackend::BuildLayer(const DrawList& list) {
    DrawOpaque(list, false);
    m_layer.Store(m_targets.sceneFbo());
    if (ShadowMapReady()) {
        // What the shadow-casting light adds to each receiver, for ApplyShadows to take away.
        m_layer.BeginKeyLight();
        SetViewport(list.view().viewport);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        m_boundMaterial = nullptr;
        for (const engine::DrawItem& it : list.opaque()) {
            if (Receives(it)) DrawOpaqueItem(it, list, MODE_KEY_LIGHT, false);
        }
        glDepthMask(GL_TRUE);
        m_targets.BindScene();
        SetViewport(list.view().viewport);
    }
    m_layerBuilt = true;
}

void GlBackend::ApplyShadows(const DrawList& list) {
    if (!ShadowMapReady()) return;
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, m_layer.keyTexture());
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);  // the frame less the light the shadow holds back
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    m_boundMaterial = nullptr;
    for (const engine::DrawItem& it : list.opaque()) {
        if (!Receives(it)) continue;
        const Rect reach = ShadowReach::OnScreen(m_lighting->shadowView, list.view(), WorldBox(it, list));
        if (ShadowReach::Area(reach) <= 0.f) continue;
        ScissorTo(reach);
        DrawOpaqueItem(it, list, MODE_APPLY, true);
    }
    ScissorTo(list.view().viewport);
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
