// Drawing a camera's sorted lists, the shadow map and the debug lines.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>

#include "engine/render/RenderComponent.h"
#include "engine/render/ShadowReach.h"
#include "engine/render/gl/GlBackendImpl.h"
#include "engine/render/gl/GlPassTimer.h"
#include "engine/render/gl/GlShaderSource.h"

namespace engine::gl {
namespace {

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Kinds other than these three share MODE_BLENDED, so additive and alpha-blended items differ just
// in the function Blend() sets. DrawOpaque also compares the result with MODE_LIT to find items
// that can take shadows.
int ModeOf(ShaderKind k) {
    switch (k) {
        case ShaderKind::Lit: return MODE_LIT;
        case ShaderKind::Unlit: return MODE_UNLIT;
        case ShaderKind::Glass: return MODE_GLASS;
        default: return MODE_BLENDED;
    }
}

/// Whether the item samples a texture (else the shader takes white without a lookup).
bool Textured(const engine::DrawItem& it) { return it.texture || it.material->mainTexture(); }

// Adding 0.5 and cutting off the fraction rounds to whole pixels: 10.4 becomes 10, 10.6 becomes
// 11. The scissor test stays enabled afterwards.
void ScissorTo(const Rect& r) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(r.x + 0.5f), GLint(r.y + 0.5f), GLsizei(r.width + 0.5f), GLsizei(r.height + 0.5f));
}

// Compares after the rounding SetViewport uses, so widths of 1279.7 and 1280 count as equal.
bool SamePixels(const Rect& a, const Rect& b) {
    auto px = [](float v) { return GLint(v + 0.5f); };
    return px(a.x) == px(b.x) && px(a.y) == px(b.y) && px(a.width) == px(b.width) && px(a.height) == px(b.height);
}

// glClear ignores the viewport but obeys the scissor, so both get the same pixels; otherwise a
// split-screen camera's clear would wipe the whole target.
void SetViewport(const Rect& r) {
    glViewport(GLint(r.x + 0.5f), GLint(r.y + 0.5f), GLsizei(r.width + 0.5f), GLsizei(r.height + 0.5f));
    ScissorTo(r);
}

void Blend(ShaderKind k) {
    glEnable(GL_BLEND);
    if (k == ShaderKind::Additive) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        // Alpha takes GL_ONE for its source so that coverage adds up: 0.5 over an empty target
        // leaves 0.5, where the colour factors would leave 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

// UseVariant calls this when a program is first used after SetCamera, so the values are sent once
// per camera and not per draw. For proj[1][1] = 1.732 and a height of 1080, uPixelScale is about
// 0.00107: ten units ahead, a pixel spans about 0.0107 units.
void GlBackend::SetLighting(GlProgram& p, const FrameLighting& L, const CameraView& v) {
    p.Set("uViewProj", v.viewProj);
    p.Set("uOrtho", v.orthographic ? 1 : 0);
    p.Set("uLightDir", L.direction, FrameLighting::MAX_LIGHTS);
    p.Set("uLightColor", L.color, FrameLighting::MAX_LIGHTS);
    p.Set("uAmbientSky", L.ambientSky);
    p.Set("uAmbientGround", L.ambientGround);
    p.Set("uCameraPos", v.position);
    p.Set("uCameraForward", v.forward);
    p.Set("uCameraUp", v.up);
    // A pixel's world size at unit distance ahead (perspective) or anywhere (orthographic).
    p.Set("uPixelScale", 2.f / (std::max(v.proj[1][1], 1e-6f) * std::max(v.viewport.height, 1.f)));
    p.Set("uViewport", Vector4(v.viewport.x, v.viewport.y, v.viewport.width, v.viewport.height));
    // Sampler uniforms hold texture unit numbers; the shadow textures are bound to unit 1 to
    // match.
    p.Set("uMainTex", 0);
    p.Set("uShadowMap", 1);
    p.Set("uFrame", 2);
    if (L.shadowLight < 0 || !m_targets.shadowTexture()) return;
    const float size = float(m_targets.shadowSize());
    // For an orthographic light view, proj[0][0] = 0.5 means 4 units across; over 2048 texels that
    // is about 0.00195 units per texel, and a normal offset of about 0.0029. The offset thus
    // shrinks as the map gets finer.
    const float worldPerTexel = 2.f / std::max(L.shadowView.proj[0][0], 1e-6f) / size;
    p.Set("uShadowMatrix", L.shadowView.viewProj);
    p.Set("uShadowStrength", L.shadowStrength);
    p.Set("uShadowNormalOffset", worldPerTexel * 1.5f);
    p.Set("uShadowBias", 0.0015f);
}

// Uniforms keep their values between draws, so a missing property is written as a default;
// skipping it would carry the last material's rim or emission over to this one.
void GlBackend::SetMaterial(GlProgram& p, const Material& m, const Texture* overrideTex) {
    p.Set("uColor", m.color());
    const float gloss = m.HasProperty("_Glossiness") ? m.GetFloat("_Glossiness") : 0.35f;
    p.Set("uGloss", gloss);
    // The power is the one Shade() computes in the shader: the default gloss 0.35 gives exp2(4.5),
    // about 22.6, and so about 32.6 here.
    p.Set("uSpecK", std::exp2(gloss * 10.f + 1.f) / std::log(2.f));  // Lobe(): power / ln 2
    p.Set("uSpecColor", m.HasProperty("_SpecColor") ? Rgb(m.GetColor("_SpecColor")) : Vector3(0.35f));
    p.Set("uEmission", m.HasProperty("_Emission") ? Rgb(m.GetColor("_Emission")) : Vector3(0.f));
    p.Set("uTexST", m.HasProperty("_MainTex_ST") ? m.GetVector("_MainTex_ST") : Vector4(1, 1, 0, 0));
    p.Set("uRimColor", m.HasProperty("_RimColor") ? m.GetColor("_RimColor") : Color(1, 1, 1, 0.6f));
    p.Set("uRimPower", m.HasProperty("_RimPower") ? m.GetFloat("_RimPower") : 3.f);
    // The disc shape is dropped as soon as the item or the material brings a texture. The item's
    // own texture wins over the material's in the bind below.
    p.Set("uSoftDisc", m.GetFloat("_SoftDisc") > 0.f && !m.mainTexture() && !overrideTex ? 1 : 0);
    const TexturePtr main = m.mainTexture();
    m_res.BindTexture(overrideTex ? overrideTex : main.get(), 0);
}

void GlBackend::BeginCamera(const CameraView& v, bool fromOverlay) {
    m_targets.BindScene();
    // A clear of the whole target without a scissor is nearly free on software GL (tiles
    // start out cleared); a scissored one is drawn pixel by pixel.
    const Rect full(0, 0, float(m_targets.width()), float(m_targets.height()));
    SetViewport(v.viewport);
    if (SamePixels(v.viewport, full)) glDisable(GL_SCISSOR_TEST);
    // glClear skips the depth buffer while the depth mask is off, so the mask comes before the
    // clears.
    glDepthMask(GL_TRUE);
    if (v.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(v.background.r, v.background.g, v.background.b, v.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (v.clearFlags == CameraClearFlags::Depth || fromOverlay) {
        // An overlay camera that asks for no clear still loses the old depth, so what is already
        // on screen cannot hide its items; the colour stays.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The rectangle from SetViewport survived the disable above, so enabling the test brings the
    // camera's bounds back.
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (m_targets.shadowTexture()) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, m_targets.shadowTexture());
        glActiveTexture(GL_TEXTURE0);
    }
}

// Fills the shared instance buffer and points the mesh's own vertex array at it: attributes 4 to 7
// take the matrix columns and 8 the tint, 16 bytes apart, which fixes the field order of
// InstanceData.
void GlBackend::UploadInstances(const InstanceData* data, size_t count, GLuint vao) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
    // Fresh storage per call lets the driver keep the old data for draws still waiting to run.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(InstanceData)), data, GL_STREAM_DRAW);
    for (GLuint a = 0; a < 5; ++a) {
        glEnableVertexAttribArray(4 + a);
        glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), reinterpret_cast<void*>(size_t(a) * 16));
        glVertexAttribDivisor(4 + a, 1);
    }
}

// Draws with the program the last UseMesh call left in m_program, so that call must come first.
// The same vertex shader serves both branches, reading the model matrix from the instance buffer
// or from constant attributes.
void GlBackend::DrawItem(const engine::DrawItem& it, const DrawList& list) {
    const GlResources::GpuMesh& g = m_res.BindMesh(*it.mesh);
    const GLenum prim = it.lines ? GL_LINES : GL_TRIANGLES;
    m_program->Set("uUVRect", Vector4(it.uvRect.x, it.uvRect.y, it.uvRect.width, it.uvRect.height));
    if (it.instanceCount > 0) {
        UploadInstances(&list.instances()[it.firstInstance], it.instanceCount, g.vao);
        glDrawElementsInstanced(prim, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(it.instanceCount));
        // The enable flags live in the mesh's vertex array; left on, a later single draw of this
        // mesh would read old instance data in place of the constants.
        for (GLuint a = 4; a < 9; ++a) glDisableVertexAttribArray(a);
    } else {
        for (GLuint a = 0; a < 4; ++a) glVertexAttrib4fv(4 + a, &it.model[int(a)][0]);
        glVertexAttrib4f(8, it.tint.r, it.tint.g, it.tint.b, it.tint.a);
        glDrawElements(prim, g.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    m_stats.drawCalls++;
    // A count of zero marks a single draw and counts as one: 36 indices with 10 instances add 120,
    // without instances 12.
    m_stats.triangles += g.indexCount / 3 * int(std::max(it.instanceCount, 1u));
}

void GlBackend::DrawOpaque(const DrawList& list) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The transparent and sprite passes set materials without recording them, so the remembered
    // one may be stale; clearing it makes the first item upload its own.
    m_boundMaterial = nullptr;
    const bool shadowMap = m_lighting && m_lighting->shadowLight >= 0 && m_targets.shadowTexture();
    for (const engine::DrawItem& it : list.opaque()) {
        if (!shadowMap || !it.receiveShadows || ModeOf(it.material->shader) != MODE_LIT) {
            DrawOpaqueItem(it, list, false);
            continue;
        }
        // The shadow lookup is a large share of a pixel's cost: a big receiver (the table)
        // takes it only where a shadow can fall, and the plain program elsewhere.
        const Bounds box = WorldBox(it, list);
        const Rect reach = ShadowReach::OnScreen(m_lighting->shadowView, list.view(), box);
        const float reachArea = ShadowReach::Area(reach);
        // No reach means one plain draw, and a reach of 70% or more of the item's screen box means
        // one shadowed draw. For a box of 100000 pixels, 80000 is drawn once with shadows, while
        // 30000 is split in two, where the saving outweighs the second draw.
        if (reachArea <= 0.f || reachArea >= 0.7f * ShadowReach::Area(ShadowReach::BoxOnScreen(list.view(), box))) {
            DrawOpaqueItem(it, list, reachArea > 0.f);
            continue;
        }
        ScissorTo(reach);
        DrawOpaqueItem(it, list, true);
        // The second draw must cover the rest of the item, so the scissor goes back to the whole
        // viewport first.
        ScissorTo(list.view().viewport);
        glDepthFunc(GL_LESS);  // the pixels just drawn are the same depth: kept
        DrawOpaqueItem(it, list, false);
        glDepthFunc(GL_LEQUAL);
    }
}

// Uploads the material just when the program or material changed since the last item, which pays
// off when neighbours in the list share them.
void GlBackend::DrawOpaqueItem(const engine::DrawItem& it, const DrawList& list, bool receiveShadows) {
    GlProgram& p = UseMesh(ModeOf(it.material->shader), receiveShadows, Textured(it));
    if (&p != m_boundProgram || it.material != m_boundMaterial || it.texture) {
        SetMaterial(p, *it.material, it.texture);
        m_boundProgram = &p;
        // An item's own texture replaces the material's on unit 0, so the material is not
        // remembered and the next item binds its texture again.
        m_boundMaterial = it.texture ? nullptr : it.material;
    }
    DrawItem(it, list);
}

Bounds GlBackend::WorldBox(const engine::DrawItem& it, const DrawList& list) {
    const Bounds& local = it.mesh->bounds();
    if (it.instanceCount == 0) return ShadowReach::WorldBox(local, it.model);
    // Starts from the first instance rather than an empty box, which would pull the origin into
    // the result.
    Bounds box = ShadowReach::WorldBox(local, list.instances()[it.firstInstance].model);
    for (uint32_t i = 1; i < it.instanceCount; ++i) {
        const Bounds b = ShadowReach::WorldBox(local, list.instances()[it.firstInstance + i].model);
        box.min = glm::min(box.min, b.min);
        box.max = glm::max(box.max, b.max);
    }
    return box;
}

// Depth is tested but not written, so glass behind opaque things stays hidden while one pane does
// not block another. Blending is left on for DrawSprites to switch off.
void GlBackend::DrawTransparent(const DrawList& list) {
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    for (const engine::DrawItem& it : list.transparent()) {
        Blend(it.material->shader);
        SetMaterial(UseMesh(ModeOf(it.material->shader), false, Textured(it)), *it.material, it.texture);
        // Inside of the glass first, then the side facing us.
        glCullFace(GL_FRONT);
        DrawItem(it, list);
        glCullFace(GL_BACK);
        DrawItem(it, list);
    }
    glDepthMask(GL_TRUE);
}

// Culling goes off so that sprites show from both sides; the opaque and transparent passes enable
// it again for themselves.
void GlBackend::DrawSprites(const DrawList& list) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const engine::DrawItem& it : list.sprites()) {
        Blend(it.material->shader);
        SetMaterial(UseMesh(MODE_BLENDED, false, Textured(it)), *it.material, it.texture);
        DrawItem(it, list);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Runs one camera from its clear to its sprites. Opaque passes come first because the blended ones
// need the finished colour and depth behind them.
void GlBackend::DrawCamera(const DrawList& list, const FrameLighting& lighting, bool fromOverlay) {
    const CameraView& v = list.view();
    {
        GlPassTimer t("clear");
        BeginCamera(v, fromOverlay);
    }
    // Must precede the passes: it marks the programs' camera uniforms as out of date, and both
    // references have to stay valid until the last draw.
    SetCamera(lighting, v);
    // Balls before the other opaque things: they sit in front of the table and the floor,
    // so the depth test then spares the shading of what they hide. Without multisampling
    // their edges are finished once everything opaque behind them is there.
    const bool ownEdges = m_targets.samples() == 0;
    if (!list.ballBatches().empty()) {
        GlPassTimer t("balls");
        if (!GlPassTimer::Skipped("balls")) DrawBalls(list, ownEdges);
    }
    {
        GlPassTimer t("opaque");
        if (!GlPassTimer::Skipped("opaque")) DrawOpaque(list);
    }
    if (ownEdges && !list.ballBatches().empty()) {
        GlPassTimer t("ball edges");
        if (!GlPassTimer::Skipped("edges")) DrawBallEdges(list);
    }
    {
        GlPassTimer t("transparent");
        if (!GlPassTimer::Skipped("glass")) DrawTransparent(list);
    }
    {
        GlPassTimer t("sprites");
        DrawSprites(list);
    }
    glBindVertexArray(0);
    m_stats.cameras++;
    if (fromOverlay) RestoreOverlayScissor();
}

// Redraws the map only when the key says that light, casters or size changed. It leaves the
// viewport, scissor and culling in its own state, which BeginCamera and the passes set again.
void GlBackend::DrawShadowMap(const FrameLighting& L, const DrawList& casters) {
    // A requested size of 8192 becomes 4096. On failure the key is reset, so a later success
    // redraws the map instead of taking it as current.
    if (!m_targets.EnsureShadowMap(std::clamp(m_options.shadowMapSize, 256, 4096), L.softShadows)) {
        m_shadowKey.Reset();
        return;
    }
    if (!m_shadowKey.Update(L, casters, m_targets.shadowSize())) return;  // the map still holds them
    GlPassTimer timer("shadow map");
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_emptyShadow);  // never sample the map while drawing it
    glActiveTexture(GL_TEXTURE0);
    m_targets.BindShadow();
    const int size = m_targets.shadowSize();
    glViewport(0, 0, size, size);
    // A scissor left from a camera would confine the clear and the casters to part of the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on steep slopes, so that surfaces don't
    // shadow themselves.
    glPolygonOffset(1.5f, 3.f);
    SetCamera(L, L.shadowView);
    // One depth program serves the mesh casters; DrawItem picks it up from m_program.
    UseMesh(MODE_DEPTH, false, false);
    for (const engine::DrawItem& it : casters.opaque()) {
        if (it.castShadows) DrawItem(it, casters);
    }
    DrawBallCasters(L, casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
    m_targets.BindScene();
}

// Packs seven floats per end point, position then colour, in the layout CreateBuffers gave
// m_lineVao: 10 lines make 20 vertices and 140 floats.
void GlBackend::DrawDebugLines(const CameraView& v, const std::vector<DebugLines::Line>& lines) {
    m_scratch.clear();
    for (const DebugLines::Line& l : lines) {
        for (const Vector3& p : {l.a, l.b}) {
            m_scratch.insert(m_scratch.end(), {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
        }
    }
    m_targets.BindScene();
    SetViewport(v.viewport);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Blend(ShaderKind::Sprite);
    // Static because SetCamera keeps the address; a local would leave m_lighting dangling after
    // the return.
    static const FrameLighting s_none{};
    SetCamera(s_none, v);
    GlProgram& p = UseMesh(MODE_BLENDED, false, false);
    // There is no material here, so the uniforms a sprite draw may have changed in this program
    // are set by hand.
    p.Set("uSoftDisc", 0);
    p.Set("uColor", Color::White());
    p.Set("uUVRect", Vector4(0, 0, 1, 1));
    p.Set("uTexST", Vector4(1, 1, 0, 0));
    m_res.BindTexture(nullptr, 0);
    glBindVertexArray(m_lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_lineVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_scratch.size() * sizeof(float)), m_scratch.data(), GL_STREAM_DRAW);
    // The points are already in world space, hence an identity model matrix and a white tint.
    const Matrix4x4 id(1.f);
    for (GLuint a = 0; a < 4; ++a) glVertexAttrib4fv(4 + a, &id[int(a)][0]);
    glVertexAttrib4f(8, 1, 1, 1, 1);
    // The line array has no normals or texture coordinates, so constant values stand in for both.
    glVertexAttrib3f(1, 0, 1, 0);
    glVertexAttrib2f(2, 0, 0);
    glDrawArrays(GL_LINES, 0, GLsizei(lines.size() * 2));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
