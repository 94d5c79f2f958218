// Drawing a camera's sorted lists, the shadow map and the debug lines.
#include <algorithm>
#include <cmath>

#include "engine/render/GlassHighlights.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/internal/gl/GlBackendImpl.h"
#include "engine/render/internal/gl/GlDrawHelpers.h"
#include "engine/render/internal/gl/GlPassTimer.h"
#include "engine/render/internal/gl/GlShaderSource.h"

namespace engine::gl {

// Sets what depends on the camera and lights, not on the material. With proj[1][1] at 1 and a
// viewport 1000 pixels high, uPixelScale is 0.002; the lower limits on both factors keep the
// division finite.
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
    // Samplers hold texture unit numbers: SetMaterial() fills unit 0 and BeginCamera() unit 1.
    p.Set("uMainTex", 0);
    p.Set("uShadowMap", 1);
    p.Set("uFrame", 2);
    p.Set("uLayerKey", 3);
    // Without a shadow-casting light or a map the shadow uniforms keep their old values, so such a
    // draw must use a variant that does not read them.
    if (L.shadowLight < 0 || !m_targets.shadowTexture()) return;
    const float size = float(m_targets.shadowSize());
    // 2 / proj[0][0] is the width of an orthographic light view. At 0.1 that is 20 units, so a
    // 2048 map has about 0.0098 units per texel and receivers are shifted about 0.0146 along their
    // normal.
    const float worldPerTexel = 2.f / std::max(L.shadowView.proj[0][0], 1e-6f) / size;
    p.Set("uShadowMatrix", L.shadowView.viewProj);
    p.Set("uShadowTexel", Vector2(1.f / size));
    p.Set("uShadowStrength", L.shadowStrength);
    p.Set("uShadowNormalOffset", worldPerTexel * 1.5f);
    p.Set("uShadowBias", 0.0015f);
}

// Fills each material uniform, with a default where the property is missing, because a program
// keeps the values of its previous draw. An override texture takes precedence over the material's
// own.
void GlBackend::SetMaterial(GlProgram& p, const Material& m, const Texture* overrideTex) {
    p.Set("uColor", m.color());
    const float gloss = m.HasProperty("_Glossiness") ? m.GetFloat("_Glossiness") : 0.35f;
    p.Set("uGloss", gloss);
    // The shader evaluates exp2(uSpecK * (cos - 1)), which is close to pow(cos, power) near the
    // highlight's centre. Gloss 0.35 gives a power of 2^4.5, about 22.6, and uSpecK about 32.6.
    p.Set("uSpecK", std::exp2(gloss * 10.f + 1.f) / std::log(2.f));  // Lobe(): power / ln 2
    p.Set("uSpecColor", m.HasProperty("_SpecColor") ? Rgb(m.GetColor("_SpecColor")) : Vector3(0.35f));
    p.Set("uEmission", m.HasProperty("_Emission") ? Rgb(m.GetColor("_Emission")) : Vector3(0.f));
    p.Set("uTexST", m.HasProperty("_MainTex_ST") ? m.GetVector("_MainTex_ST") : Vector4(1, 1, 0, 0));
    p.Set("uRimColor", m.HasProperty("_RimColor") ? m.GetColor("_RimColor") : Color(1, 1, 1, 0.6f));
    p.Set("uRimPower", m.HasProperty("_RimPower") ? m.GetFloat("_RimPower") : 3.f);
    // The round dot is worked out from the uv, so it applies only when no texture would supply the
    // shape.
    p.Set("uSoftDisc", m.GetFloat("_SoftDisc") > 0.f && !m.mainTexture() && !overrideTex ? 1 : 0);
    const TexturePtr main = m.mainTexture();
    const Texture* tex = overrideTex ? overrideTex : main.get();
    const Vector4 st = m.HasProperty("_MainTex_ST") ? m.GetVector("_MainTex_ST") : Vector4(1, 1, 0, 0);
    // Texels across the full uv range after tiling; abs() drops mirroring. A 512 by 256 texture
    // tiled (2, -1) gives (1024, 256).
    if (tex)
        p.Set("uSkinSize",
              Vector2(float(tex->width()) * std::abs(st.x), float(tex->height()) * std::abs(st.y)));
    m_res.BindTexture(tex, 0);
}

// Prepares the scene target for one camera: clears or restores it, then sets the depth and scissor
// state the passes expect. A stored layer takes the place of any clear.
void GlBackend::BeginCamera(const CameraView& v, bool fromOverlay, const GlStaticLayer* restore) {
    // A clear of the whole target without a scissor is nearly free on software GL (tiles
    // start out cleared); a scissored one is drawn pixel by pixel.
    const Rect full(0, 0, float(m_targets.width()), float(m_targets.height()));
    // A depth-only clear does not count, since the colours beneath it would still show.
    const bool covers =
        SamePixels(v.viewport, full) && (restore || v.clearFlags == CameraClearFlags::SolidColor);
    if (covers) m_frameCleared = true;  // this camera's clear or copy is the frame's
    ClearFrame();
    m_targets.BindScene();
    SetViewport(v.viewport);
    if (SamePixels(v.viewport, full)) glDisable(GL_SCISSOR_TEST);
    // glClear leaves depth alone while depth writes are off, so they are enabled before any of the
    // branches below.
    glDepthMask(GL_TRUE);
    if (restore) {
        restore->Restore(m_targets.sceneFbo());
    } else if (v.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(v.background.r, v.background.g, v.background.b, v.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (v.clearFlags == CameraClearFlags::Depth || fromOverlay) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // DrawShadowMap() leaves an empty texture on unit 1; this puts the real map back before
    // anything samples it.
    if (m_targets.shadowTexture()) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, m_targets.shadowTexture());
        glActiveTexture(GL_TEXTURE0);
    }
}

// Feeds attributes 4 to 8 from the instance buffer, at bytes 0, 16, 32, 48 and 64 of InstanceData:
// four matrix columns, then the colour. Divisor 1 advances them per instance. The pointers are
// recorded in the mesh's own vertex array, so they are set again for each draw.
void GlBackend::UploadInstances(const InstanceData* data, size_t count, GLuint vao) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(InstanceData)), data, GL_STREAM_DRAW);
    for (GLuint a = 0; a < 5; ++a) {
        glEnableVertexAttribArray(4 + a);
        glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<void*>(size_t(a) * 16));
        glVertexAttribDivisor(4 + a, 1);
    }
}

// Draws one item, instanced or single, with the program already selected through UseMesh().
// BindMesh() comes first because the instance attributes are attached to its vertex array.
void GlBackend::DrawItem(const engine::DrawItem& it, const DrawList& list) {
    const GlResources::GpuMesh& g = m_res.BindMesh(*it.mesh);
    const GLenum prim = it.lines ? GL_LINES : GL_TRIANGLES;
    m_program->Set("uUVRect", Vector4(it.uvRect.x, it.uvRect.y, it.uvRect.width, it.uvRect.height));
    if (it.instanceCount > 0) {
        UploadInstances(&list.instances()[it.firstInstance], it.instanceCount, g.vao);
        glDrawElementsInstanced(prim, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(it.instanceCount));
        // The mesh's vertex array outlives this draw. Arrays left enabled would override the
        // constant attributes a later single draw sets below.
        for (GLuint a = 4; a < 9; ++a) glDisableVertexAttribArray(a);
    } else {
        // With their arrays disabled, these locations give the same value to every vertex, so the
        // same shader serves single and instanced draws.
        for (GLuint a = 0; a < 4; ++a) glVertexAttrib4fv(4 + a, &it.model[int(a)][0]);
        glVertexAttrib4f(8, it.tint.r, it.tint.g, it.tint.b, it.tint.a);
        glDrawElements(prim, g.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    m_stats.drawCalls++;
    m_stats.triangles += g.indexCount / 3 * int(std::max(it.instanceCount, 1u));
}

// Draws glass in list order, depth-tested but without writing depth, so one pane does not hide
// another. Culling is left enabled on return; DrawSprites() switches it off for itself.
void GlBackend::DrawTransparent(const DrawList& list) {
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    // Glass standing on an opaque surface shares its plane (a tube's floor on the table):
    // pulled a hair toward the eye it wins that tie instead of showing the depth buffer's steps.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -2.f);
    for (const engine::DrawItem& it : list.transparent()) {
        Blend(it.material->shader);
        const int mode = ModeOf(it.material->shader);
        // DrawGlass() picks highlight triangles for a single model matrix, so instanced glass
        // takes the general path below, as does unlit glass.
        if (mode == MODE_GLASS && m_lighting && it.instanceCount == 0) {
            DrawGlass(it, list);
            continue;
        }
        SetMaterial(UseMesh(mode, false, Textured(it), m_lighting != nullptr), *it.material, it.texture);
        // Inside of the glass first, then the side facing us.
        glCullFace(GL_FRONT);
        DrawItem(it, list);
        glCullFace(GL_BACK);
        DrawItem(it, list);
    }
    glPolygonOffset(0.f, 0.f);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

// Splits the index buffer into runs with and without highlights, then draws the runs once per
// face. The split is computed once and serves both faces.
void GlBackend::DrawGlass(const engine::DrawItem& it, const DrawList& list) {
    // Sharp glass highlights cost a lot per pixel and fall on few triangles: only those
    // take the highlight program.
    GlassHighlights::Runs(*it.mesh, it.model, list.view(), *m_lighting, m_glassRuns);
    for (GLenum face : {GL_FRONT, GL_BACK}) {  // inside of the glass first, then the side facing us
        glCullFace(face);
        for (const GlassHighlights::Run& run : m_glassRuns) {
            // The highlight flag can change the program between runs, and uniforms belong to a
            // program, so the material is set again for each run.
            SetMaterial(UseMesh(MODE_GLASS, false, Textured(it), run.highlights), *it.material, it.texture);
            DrawItemPart(it, run.first, run.count);
        }
    }
}

// Draws `count` indices from index `first` as a single, uninstanced item. GL takes the start as a
// byte offset: first 300 becomes 1200.
void GlBackend::DrawItemPart(const engine::DrawItem& it, uint32_t first, uint32_t count) {
    m_res.BindMesh(*it.mesh);
    m_program->Set("uUVRect", Vector4(it.uvRect.x, it.uvRect.y, it.uvRect.width, it.uvRect.height));
    for (GLuint a = 0; a < 4; ++a) glVertexAttrib4fv(4 + a, &it.model[int(a)][0]);
    glVertexAttrib4f(8, it.tint.r, it.tint.g, it.tint.b, it.tint.a);
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(first) * sizeof(uint32_t)));
    m_stats.drawCalls++;
    m_stats.triangles += int(count / 3);
}

// Draws a merged run in one call. The uv rectangle, matrix, tint and primitive type come from the
// first item and apply to the whole run, so `count` must be at least 1. Upload() has to leave the
// run's vertex array bound, because nothing is bound between it and the draw.
void GlBackend::DrawRun(const engine::DrawItem* items, size_t count) {
    const engine::DrawItem& it = items[0];
    const GLsizei indices = m_spriteRun.Upload(items, count);
    m_program->Set("uUVRect", Vector4(it.uvRect.x, it.uvRect.y, it.uvRect.width, it.uvRect.height));
    for (GLuint a = 0; a < 4; ++a) glVertexAttrib4fv(4 + a, &it.model[int(a)][0]);
    glVertexAttrib4f(8, it.tint.r, it.tint.g, it.tint.b, it.tint.a);
    glDrawElements(it.lines ? GL_LINES : GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
    m_stats.drawCalls++;
    m_stats.triangles += int(indices / 3);
}

// Draws sprites in list order, both sides visible and without writing depth. Neighbours that can
// share a call are merged, so the order of blending is kept.
void GlBackend::DrawSprites(const DrawList& list) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    const std::vector<engine::DrawItem>& sprites = list.sprites();
    for (size_t i = 0; i < sprites.size();) {
        const engine::DrawItem& it = sprites[i];
        Blend(it.material->shader);
        SetMaterial(UseMesh(MODE_BLENDED, false, Textured(it)), *it.material, it.texture);
        // Must be at least 1, or the loop would not advance. A run of 3 at index 5 continues at 8.
        // DrawRun() reads the items straight from the vector's contiguous storage.
        const size_t run = GlMeshRun::Length(sprites, i);
        if (run > 1)
            DrawRun(&it, run);
        else
            DrawItem(it, list);
        i += run;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws one camera while reusing as much of earlier frames as it can. It decides what may be
// restored, restores or clears, draws the opaque and blended passes still needed, and stores a
// picture when the view has held still.
void GlBackend::DrawCamera(const DrawList& list, const FrameLighting& lighting, bool fromOverlay) {
    const CameraView& v = list.view();
    GlPassTimer::Note("camera", v.name);
    if (DeferEmptyCamera(list, fromOverlay)) {
        m_stats.cameras++;
        return;
    }
    SettleDepthClear(&v);
    const LayerUse layer = LayerFor(list, lighting, fromOverlay);
    // HeldStill() and the blended key are consulted only when the layer is reused; on other frames
    // the short circuit leaves both untouched.
    const bool still = layer == LayerUse::Reuse && HeldStill(list, lighting);
    // Glass and sprites keyed every frame the layer is reused, so a change is seen against
    // the frame just before.
    const bool blendedSame = layer == LayerUse::Reuse && !m_blendedKey.Update(list);
    // The kept picture grows in stages. If only the glass or sprites change, the opaque part is
    // stored and later frames redraw just the blended things over it. Once those repeat too, the
    // whole picture is stored and the next still frame only restores it. If they change after
    // that, the whole picture is unusable and drawing starts again from m_layer.
    const bool whole = still && blendedSame && m_stillHolds == StillPicture::Whole;
    const bool opaqueKept = still && m_stillHolds == StillPicture::Opaque;
    const GlStaticLayer* restore = whole || opaqueKept        ? &m_still
                                   : layer == LayerUse::Reuse ? &m_layer
                                                              : nullptr;
    {
        GlPassTimer t(restore ? "restore" : "clear");
        BeginCamera(v, fromOverlay, restore);
    }
    SetCamera(lighting, v);
    // A picture kept for later frames must be whole: the balls may have moved by then.
    const bool stores = layer == LayerUse::Build || still;
    if (m_cover && !stores) DrawCover(*m_cover);
    if (restore == &m_still) {
        m_stats.balls += int(list.balls().size());  // in the picture as they were
    } else {
        DrawOpaquePasses(list, layer);
        // Stored before DrawBlended(): a picture that already held the glass would get it blended
        // a second time when restored.
        if (still && !blendedSame) StoreStill(StillPicture::Opaque);
    }
    if (!whole) {
        DrawBlended(list);
        if (still && blendedSame) StoreStill(StillPicture::Whole);
    }
    // With no vertex array bound, a later index buffer binding cannot alter a mesh's.
    glBindVertexArray(0);
    m_stats.cameras++;
    // A camera that only cleared (the backdrop's with nothing to show) leaves the frame to
    // the next one: its clear or stored layer covers what this did.
    const bool drew = !list.opaque().empty() || !list.transparent().empty() || !list.sprites().empty() ||
                      !list.balls().empty();
    if (drew || fromOverlay) m_frameDrawn = true;
    if (fromOverlay) RestoreOverlayScissor();
}

// Glass goes first, so sprites blend over it. The inner braces end the first timer before the
// second starts.
void GlBackend::DrawBlended(const DrawList& list) {
    {
        GlPassTimer t("transparent");
        if (!GlPassTimer::Skipped("glass")) DrawTransparent(list);
    }
    GlPassTimer t("sprites");
    DrawSprites(list);
}

// The stage is recorded only after the copy is made. If the storage cannot be had, m_stillHolds
// keeps describing what was there before.
void GlBackend::StoreStill(StillPicture stage) {
    if (!m_still.Ensure(m_targets.width(), m_targets.height())) return;
    GlPassTimer t("store still");
    m_still.Store(m_targets.sceneFbo());
    m_stillHolds = stage;
}

// Runs the opaque work in a fixed order: build the static layer if asked, balls, then either all
// opaque items or just the shadows over the layer, and last the ball edges.
void GlBackend::DrawOpaquePasses(const DrawList& list, LayerUse layer) {
    if (layer == LayerUse::Build) {
        GlPassTimer t("store");
        BuildLayer(list);
    }
    // Balls before the other opaque things: they sit in front of the table and the floor,
    // so the depth test then spares the shading of what they hide. Without multisampling
    // their edges are finished once everything opaque behind them is there.
    const bool ownEdges = m_targets.samples() == 0;
    // The occlusion result is remembered by the list's address, so another pass over the same list
    // reuses it. That holds only while the list's contents stay the same.
    if (!list.ballBatches().empty() && m_occlusionOf != &list) {
        m_ballScratch.clear();
        for (const BallEntry& b : list.balls()) m_ballScratch.push_back(b.instance);
        // Compute() still runs on the emptied list, which replaces the result of the previous
        // list.
        if (!m_options.hideOccludedBalls) m_ballScratch.clear();  // nothing is hidden then
        m_viewOcclusion.Compute(list.view(), list.view().viewport, m_ballScratch,
                                ImpostorOcclusion::Shape::Impostor);
        m_occlusionOf = &list;
    }
    if (!list.ballBatches().empty()) m_stats.ballsHidden += m_viewOcclusion.hiddenCount();
    if (!list.ballBatches().empty()) {
        GlPassTimer t("balls");
        if (!GlPassTimer::Skipped("balls")) DrawBalls(list, ownEdges);
    }
    {
        GlPassTimer t(layer == LayerUse::None ? "opaque" : "shadows");
        if (GlPassTimer::Skipped("opaque")) {
        } else if (layer == LayerUse::None) {
            DrawOpaque(list, true);
        } else {
            ApplyShadows(list);
        }
    }
    if (ownEdges && !list.ballBatches().empty()) {
        GlPassTimer t("ball edges");
        if (!GlPassTimer::Skipped("edges")) DrawBallEdges(list);
    }
}

// Redraws the shadow map only when the lighting, casters or map size differ from those last drawn.
// If no map can be had, the key is reset so that the next successful call draws it.
void GlBackend::DrawShadowMap(const FrameLighting& L, const DrawList& casters) {
    if (!m_targets.EnsureShadowMap(std::clamp(m_options.shadowMapSize, 256, 4096), L.softShadows)) {
        m_shadowKey.Reset();
        m_shadowRedrawn = true;
        return;
    }
    if (!m_shadowKey.Update(L, casters, m_targets.shadowSize())) return;  // the map still holds them
    m_shadowRedrawn = true;
    GlPassTimer timer("shadow map");
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_emptyShadow);  // never sample the map while drawing it
    glActiveTexture(GL_TEXTURE0);
    m_targets.BindShadow();
    const int size = m_targets.shadowSize();
    glViewport(0, 0, size, size);
    // glClear obeys both the scissor and the depth mask, so either one left over from a camera
    // would keep old depth in the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Pushes the stored depth away from the light so that lit surfaces do not shadow themselves;
    // glass uses the opposite sign to come nearer.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    SetCamera(L, L.shadowView);
    UseMesh(MODE_DEPTH, false, false);
    for (const engine::DrawItem& it : casters.opaque()) {
        if (it.castShadows) DrawItem(it, casters);
    }
    DrawBallCasters(L, casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
    m_targets.BindScene();
}

// Draws the lines as one batch of 7 floats per vertex, position then colour, the layout m_lineVao
// has to describe. Ten lines make 20 vertices and 140 floats. They are hidden by nearer geometry
// but write no depth.
void GlBackend::DrawDebugLines(const CameraView& v, const std::vector<DebugLines::Line>& lines) {
    m_scratch.clear();
    for (const DebugLines::Line& l : lines) {
        for (const Vector3& p : {l.a, l.b}) {
            m_scratch.insert(m_scratch.end(), {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
        }
    }
    SettleDepthClear(nullptr);
    ClearFrame();
    m_targets.BindScene();
    SetViewport(v.viewport);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Blend(ShaderKind::Sprite);
    // Static, so its address remains valid after this call returns.
    static const FrameLighting s_none{};
    SetCamera(s_none, v);
    GlProgram& p = UseMesh(MODE_BLENDED, false, false);
    // No material is involved, so each factor is set to a neutral value by hand, including a white
    // texture. Otherwise the last user of this program would tint or shift the lines.
    p.Set("uSoftDisc", 0);
    p.Set("uColor", Color::White());
    p.Set("uUVRect", Vector4(0, 0, 1, 1));
    p.Set("uTexST", Vector4(1, 1, 0, 0));
    m_res.BindTexture(nullptr, 0);
    glBindVertexArray(m_lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_lineVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_scratch.size() * sizeof(float)), m_scratch.data(),
                 GL_STREAM_DRAW);
    // The shader builds its model matrix from attributes 4 to 7, which still hold the last draw's
    // values. The points are already in world space, so identity goes in.
    const Matrix4x4 id(1.f);
    for (GLuint a = 0; a < 4; ++a) glVertexAttrib4fv(4 + a, &id[int(a)][0]);
    glVertexAttrib4f(8, 1, 1, 1, 1);
    // The lines carry no normal or uv, so constants stand in; the normal must not be zero, since
    // the vertex shader may normalise it.
    glVertexAttrib3f(1, 0, 1, 0);
    glVertexAttrib2f(2, 0, 0);
    glDrawArrays(GL_LINES, 0, GLsizei(lines.size() * 2));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
