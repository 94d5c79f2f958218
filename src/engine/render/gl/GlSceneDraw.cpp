// Drawing a camera's sorted lists, the shadow map and the debug lines.
#include <cstdio>
#include <cstdlib>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshFactory.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/gl/GlBackendImpl.h"
#include "engine/render/gl/GlShaderSource.h"

namespace engine::gl {
namespace {

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

/// PLUMBIX_GL_PROFILE=1 prints the GPU time of each pass (waits for the GPU: slow).
struct PassTimer {
    const char* name;
    GLuint query = 0;
    static bool On() {
        static const bool on = std::getenv("PLUMBIX_GL_PROFILE") != nullptr;
        return on;
    }
    explicit PassTimer(const char* n) : name(n) {
        if (!On()) return;
        glGenQueries(1, &query);
        glBeginQuery(GL_TIME_ELAPSED, query);
    }
    ~PassTimer() {
        if (!query) return;
        glEndQuery(GL_TIME_ELAPSED);
        GLuint64 ns = 0;
        glGetQueryObjectui64v(query, GL_QUERY_RESULT, &ns);
        glDeleteQueries(1, &query);
        std::fprintf(stderr, "gl pass %-12s %8.2f ms\n", name, double(ns) / 1e6);
    }
};

int ModeOf(ShaderKind k) {
    switch (k) {
        case ShaderKind::Lit: return MODE_LIT;
        case ShaderKind::Unlit: return MODE_UNLIT;
        case ShaderKind::Glass: return MODE_GLASS;
        default: return MODE_BLENDED;
    }
}

void SetViewport(const Rect& r) {
    const GLint x = GLint(r.x + 0.5f), y = GLint(r.y + 0.5f);
    const GLsizei w = GLsizei(r.width + 0.5f), h = GLsizei(r.height + 0.5f);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
}

void Blend(ShaderKind k) {
    glEnable(GL_BLEND);
    if (k == ShaderKind::Additive) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

void GlBackend::SetLighting(GlProgram& p, const FrameLighting& L, const CameraView& v) {
    p.Set("uViewProj", v.viewProj);
    p.Set("uView", v.view);
    p.Set("uProj", v.proj);
    p.Set("uInvView", glm::inverse(v.view));
    p.Set("uOrtho", v.orthographic ? 1 : 0);
    p.Set("uCoverage", m_targets.samples() > 0 ? 1 : 0);
    p.Set("uLightCount", L.count);
    p.Set("uLightDir", L.direction, FrameLighting::MAX_LIGHTS);
    p.Set("uLightColor", L.color, FrameLighting::MAX_LIGHTS);
    p.Set("uAmbientSky", L.ambientSky);
    p.Set("uAmbientGround", L.ambientGround);
    p.Set("uCameraPos", v.position);
    p.Set("uMainTex", 0);
    p.Set("uShadowMap", 1);
    const bool shadows = L.shadowLight >= 0 && m_targets.shadowTexture();
    p.Set("uShadowLight", shadows ? L.shadowLight : -1);
    if (!shadows) return;
    const float size = float(m_targets.shadowSize());
    const float worldPerTexel = 2.f / std::max(L.shadowView.proj[0][0], 1e-6f) / size;
    p.Set("uShadowMatrix", L.shadowView.viewProj);
    p.Set("uShadowStrength", L.shadowStrength);
    p.Set("uShadowTexel", Vector2(1.f / size));
    p.Set("uShadowNormalOffset", worldPerTexel * 1.5f);
    p.Set("uShadowBias", 0.0015f);
}

void GlBackend::SetMaterial(GlProgram& p, const Material& m, const Texture* overrideTex) {
    p.Set("uColor", m.color());
    p.Set("uGloss", m.HasProperty("_Glossiness") ? m.GetFloat("_Glossiness") : 0.35f);
    p.Set("uSpecColor", m.HasProperty("_SpecColor") ? Rgb(m.GetColor("_SpecColor")) : Vector3(0.35f));
    p.Set("uEmission", m.HasProperty("_Emission") ? Rgb(m.GetColor("_Emission")) : Vector3(0.f));
    p.Set("uTexST", m.HasProperty("_MainTex_ST") ? m.GetVector("_MainTex_ST") : Vector4(1, 1, 0, 0));
    p.Set("uRimColor", m.HasProperty("_RimColor") ? m.GetColor("_RimColor") : Color(1, 1, 1, 0.6f));
    p.Set("uRimPower", m.HasProperty("_RimPower") ? m.GetFloat("_RimPower") : 3.f);
    p.Set("uSoftDisc", m.GetFloat("_SoftDisc") > 0.f && !m.mainTexture() && !overrideTex ? 1 : 0);
    const TexturePtr main = m.mainTexture();
    m_res.BindTexture(overrideTex ? overrideTex : main.get(), 0);
}

void GlBackend::BeginCamera(const CameraView& v, bool fromOverlay) {
    m_targets.BindScene();
    SetViewport(v.viewport);
    glDepthMask(GL_TRUE);
    if (v.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(v.background.r, v.background.g, v.background.b, v.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (v.clearFlags == CameraClearFlags::Depth || fromOverlay) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (m_targets.shadowTexture()) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, m_targets.shadowTexture());
        glActiveTexture(GL_TEXTURE0);
    }
}

void GlBackend::UploadInstances(const InstanceData* data, size_t count, GLuint vao) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(InstanceData)), data, GL_STREAM_DRAW);
    for (GLuint a = 0; a < 5; ++a) {
        glEnableVertexAttribArray(4 + a);
        glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), reinterpret_cast<void*>(size_t(a) * 16));
        glVertexAttribDivisor(4 + a, 1);
    }
}

void GlBackend::DrawItem(const engine::DrawItem& it, const DrawList& list) {
    const GlResources::GpuMesh& g = m_res.BindMesh(*it.mesh);
    const GLenum prim = it.lines ? GL_LINES : GL_TRIANGLES;
    m_program->Set("uUVRect", Vector4(it.uvRect.x, it.uvRect.y, it.uvRect.width, it.uvRect.height));
    if (it.instanceCount > 0) {
        UploadInstances(&list.instances()[it.firstInstance], it.instanceCount, g.vao);
        glDrawElementsInstanced(prim, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(it.instanceCount));
        for (GLuint a = 4; a < 9; ++a) glDisableVertexAttribArray(a);
    } else {
        for (GLuint a = 0; a < 4; ++a) glVertexAttrib4fv(4 + a, &it.model[int(a)][0]);
        glVertexAttrib4f(8, it.tint.r, it.tint.g, it.tint.b, it.tint.a);
        glDrawElements(prim, g.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    m_stats.drawCalls++;
    m_stats.triangles += g.indexCount / 3 * int(std::max(it.instanceCount, 1u));
}

void GlBackend::DrawOpaque(const DrawList& list) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    GlProgram* bound = nullptr;
    const Material* current = nullptr;
    for (const engine::DrawItem& it : list.opaque()) {
        GlProgram& p = UseMesh(ModeOf(it.material->shader), it.receiveShadows);
        if (&p != bound || it.material != current || it.texture) {
            SetMaterial(p, *it.material, it.texture);
            bound = &p;
            current = it.texture ? nullptr : it.material;
        }
        DrawItem(it, list);
    }
}

void GlBackend::DrawBalls(const DrawList& list) {
    if (list.ballBatches().empty()) return;
    const bool coverage = m_targets.samples() > 0;
    if (coverage) glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    std::vector<BallInstance> inst;
    for (const BallBatch& batch : list.ballBatches()) {
        // Balls that receive shadows and those that do not use different programs.
        for (bool receive : {true, false}) {
            inst.clear();
            for (uint32_t i : batch.balls) {
                const BallEntry& b = list.balls()[i];
                if (b.receiveShadows == receive) inst.push_back(b.instance);
            }
            if (inst.empty()) continue;
            GlProgram& p = UseBall(MODE_LIT, receive);
            SetMaterial(p, *batch.material, nullptr);
            glBindVertexArray(m_ballVao);
            glBindBuffer(GL_ARRAY_BUFFER, m_ballInstanceVbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(inst.size() * sizeof(BallInstance)), inst.data(), GL_STREAM_DRAW);
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(inst.size()));
            m_stats.drawCalls++;
            m_stats.balls += int(inst.size());
        }
    }
    if (coverage) glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
}

void GlBackend::DrawTransparent(const DrawList& list) {
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    for (const engine::DrawItem& it : list.transparent()) {
        Blend(it.material->shader);
        SetMaterial(UseMesh(ModeOf(it.material->shader), false), *it.material, it.texture);
        // Inside of the glass first, then the side facing us.
        glCullFace(GL_FRONT);
        DrawItem(it, list);
        glCullFace(GL_BACK);
        DrawItem(it, list);
    }
    glDepthMask(GL_TRUE);
}

void GlBackend::DrawSprites(const DrawList& list) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const engine::DrawItem& it : list.sprites()) {
        Blend(it.material->shader);
        SetMaterial(UseMesh(MODE_BLENDED, false), *it.material, it.texture);
        DrawItem(it, list);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlBackend::DrawCamera(const DrawList& list, const FrameLighting& lighting, bool fromOverlay) {
    const CameraView& v = list.view();
    {
        PassTimer t("clear");
        BeginCamera(v, fromOverlay);
    }
    SetCamera(lighting, v);
    {
        PassTimer t("opaque");
        DrawOpaque(list);
    }
    if (!list.ballBatches().empty()) {
        PassTimer t("balls");
        DrawBalls(list);
    }
    {
        PassTimer t("transparent");
        DrawTransparent(list);
    }
    {
        PassTimer t("sprites");
        DrawSprites(list);
    }
    glBindVertexArray(0);
    m_stats.cameras++;
    if (fromOverlay) RestoreOverlayScissor();
}

void GlBackend::DrawShadowMap(const FrameLighting& L, const DrawList& casters) {
    if (!m_targets.EnsureShadowMap(std::clamp(m_options.shadowMapSize, 256, 4096))) return;
    PassTimer timer("shadow map");
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_emptyShadow);  // never sample the map while drawing it
    glActiveTexture(GL_TEXTURE0);
    m_targets.BindShadow();
    const int size = m_targets.shadowSize();
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    SetCamera(L, L.shadowView);
    UseMesh(MODE_DEPTH, false);
    for (const engine::DrawItem& it : casters.opaque()) {
        if (it.castShadows) DrawItem(it, casters);
    }
    DrawBallCasters(casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
    m_targets.BindScene();
}

void GlBackend::DrawBallCasters(const DrawList& casters) {
    // Low-poly spheres with a trivial shader: software GL keeps early depth tests, which
    // depth-writing impostors would lose, and the shadow's outline is soft anyway.
    static const MeshPtr s_sphere = MeshFactory::Sphere(1.f, 12, 7);
    std::vector<InstanceData> inst;
    inst.reserve(casters.balls().size());
    for (const BallEntry& b : casters.balls()) {
        if (!b.castShadows) continue;
        const Vector4& c = b.instance.centreRadius;
        inst.push_back({glm::scale(glm::translate(Matrix4x4(1.f), Vector3(c)), Vector3(c.w)), Color::White()});
    }
    if (inst.empty()) return;
    const GlResources::GpuMesh& g = m_res.BindMesh(*s_sphere);
    UploadInstances(inst.data(), inst.size(), g.vao);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(inst.size()));
    for (GLuint a = 4; a < 9; ++a) glDisableVertexAttribArray(a);
    m_stats.drawCalls++;
}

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
    static const FrameLighting s_none{};
    SetCamera(s_none, v);
    GlProgram& p = UseMesh(MODE_BLENDED, false);
    p.Set("uSoftDisc", 0);
    p.Set("uColor", Color::White());
    p.Set("uUVRect", Vector4(0, 0, 1, 1));
    p.Set("uTexST", Vector4(1, 1, 0, 0));
    m_res.BindTexture(nullptr, 0);
    glBindVertexArray(m_lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_lineVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_scratch.size() * sizeof(float)), m_scratch.data(), GL_STREAM_DRAW);
    const Matrix4x4 id(1.f);
    for (GLuint a = 0; a < 4; ++a) glVertexAttrib4fv(4 + a, &id[int(a)][0]);
    glVertexAttrib4f(8, 1, 1, 1, 1);
    glVertexAttrib3f(1, 0, 1, 0);
    glVertexAttrib2f(2, 0, 0);
    glDrawArrays(GL_LINES, 0, GLsizei(lines.size() * 2));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
