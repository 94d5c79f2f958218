/*
 * Drives the renderer's OpenGL side: opens the window, compiles shader variants, creates the
 * shared buffers and frames each picture. A frame runs from BeginFrame, which binds and clears the
 * scene target, through SetCamera and the UseMesh or UseBall calls, to EndFrame, which resolves,
 * copies to the window, presents and polls events. Programs are cached under a key made of shape,
 * mode and shadow kind. Lighting is sent to a program only when it is used with a stamp older than
 * the latest SetCamera.
 */
#include "engine/render/gl/GlBackend.h"

#include <stb_image_write.h>

#include "engine/render/gl/GlBackendImpl.h"
#include "engine/render/gl/GlShaderSource.h"
#include "engine/time/Log.h"

namespace engine {

std::unique_ptr<RenderBackend> CreateGlBackend(const RendererOptions& options, std::string* error) {
    auto b = std::make_unique<gl::GlBackend>(options);
    if (!b->Open(error)) return nullptr;
    return b;
}

namespace gl {

GlBackend::~GlBackend() {
    // Without a window there is no context to make GL calls in. Otherwise the window member
    // outlives this body, so the context still exists for the deletions below.
    if (!m_window) return;
    GLuint bufs[7] = {m_instanceVbo, m_ballQuadVbo, m_ballInstanceVbo, m_uiVbo, m_uiIbo, m_lineVbo, 0};
    glDeleteBuffers(6, bufs);
    GLuint vaos[3] = {m_ballVao, m_uiVao, m_lineVao};
    glDeleteVertexArrays(3, vaos);
    if (m_emptyShadow) glDeleteTextures(1, &m_emptyShadow);
}

bool GlBackend::Open(std::string* error) {
    WindowOptions wo;
    wo.width = m_options.width;
    wo.height = m_options.height;
    wo.title = m_options.title;
    wo.resizable = m_options.resizable;
    wo.fullscreen = m_options.fullscreen;
    wo.hidden = m_options.hidden;
    wo.vsync = m_options.vsync;
    wo.videoDriver = m_options.videoDriver;
    // Leaves the new context current, which all GL work after it needs.
    m_window = Window::Create(wo, error);
    if (!m_window) return false;
    if (!m_uiProgram.Build("ui", UI_VS, UI_FS, error)) return false;
    // Build the common variants now so a broken shader fails here, not mid-frame.
    for (int mode : {MODE_LIT, MODE_GLASS, MODE_BLENDED}) {
        auto p = std::make_unique<GlProgram>();
        const std::string defs = "#define MODE " + std::to_string(mode) + "\n#define SHADOWS 0\n";
        if (!p->Build("mesh", MESH_VS, MESH_FS, error, defs)) return false;
        // The same key UseVariant computes for a mesh without shadows, so drawing finds these
        // programs ready.
        m_variants[mode * 4] = std::move(p);
    }
    if (!m_targets.Resize(m_window->width(), m_window->height(), m_options.msaaSamples, error)) return false;
    CreateBuffers();
    return true;
}

void GlBackend::CreateBuffers() {
    glGenBuffers(1, &m_instanceVbo);
    // The ball quad: four corners as a strip, plus the per-ball stream.
    glGenVertexArrays(1, &m_ballVao);
    glBindVertexArray(m_ballVao);
    glGenBuffers(1, &m_ballQuadVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_ballQuadVbo);
    const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &m_ballInstanceVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_ballInstanceVbo);
    // Reads BallInstance as three groups of four floats, at bytes 0, 16 and 32, into locations 4
    // to 6. The divisor of 1 moves on once per ball instead of once per corner.
    for (GLuint a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(4 + a);
        glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, sizeof(BallInstance), reinterpret_cast<void*>(a * 16));
        glVertexAttribDivisor(4 + a, 1);
    }
    // Overlay vertices: position, uv, colour.
    glGenVertexArrays(1, &m_uiVao);
    glBindVertexArray(m_uiVao);
    glGenBuffers(1, &m_uiVbo);
    glGenBuffers(1, &m_uiIbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    // The vertex array records the index buffer binding, so this has to happen while m_uiVao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_uiIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(16));
    // Debug lines: position and colour through the mesh program.
    glGenVertexArrays(1, &m_lineVao);
    glBindVertexArray(m_lineVao);
    glGenBuffers(1, &m_lineVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_lineVbo);
    glEnableVertexAttribArray(0);
    // Seven floats a vertex: three of position, then four of colour starting at byte 12.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    // A depth texture that reads "lit" everywhere, bound when there is no shadow map.
    glGenTextures(1, &m_emptyShadow);
    glBindTexture(GL_TEXTURE_2D, m_emptyShadow);
    // All bits set is depth 1.0, the farthest value, so GL's default less-or-equal comparison
    // passes for every depth in range.
    const unsigned int far = 0xffffffffu;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &far);
    // GL's default minifying filter expects mipmaps; with its single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFrontFace(GL_CW);  // the z flip into GL's camera space mirrors the winding
}

GlProgram& GlBackend::UseVariant(bool ball, int mode, int shadows) {
    // Shadow kinds 0 to 2 fit in the four keys each mode gets, and balls start at 100: mode 1 with
    // soft shadows is 6 for a mesh and 106 for a ball. Modes must stay below 25 or the two ranges
    // meet.
    const int key = (ball ? 100 : 0) + mode * 4 + shadows;
    auto& slot = m_variants[key];
    if (!slot) {
        slot = std::make_unique<GlProgram>();
        const std::string defs = "#define MODE " + std::to_string(mode) + "\n#define SHADOWS " + std::to_string(shadows) + "\n";
        std::string error;
        if (!slot->Build(ball ? "ball" : "mesh", ball ? BALL_VS : MESH_VS, ball ? BALL_FS : MESH_FS, &error, defs))
            Log::Error("renderer: " + error);
    }
    GlProgram& p = *slot;
    p.Use();
    m_program = &p;
    // Uniforms belong to one program, so each variant needs the lighting again after SetCamera
    // raises the stamp. Later uses with the same camera skip it.
    if (p.stamp != m_stamp && m_view && m_lighting) {
        SetLighting(p, *m_lighting, *m_view);
        p.stamp = m_stamp;
    }
    return p;
}

GlProgram& GlBackend::UseMesh(int mode, bool receiveShadows) {
    // Only lit surfaces that receive shadows, in a scene with a shadow light, pay for the shadow
    // variants: 1 is hard, 2 is soft.
    const bool shadows = receiveShadows && m_lighting && m_lighting->shadowLight >= 0 && mode == MODE_LIT;
    return UseVariant(false, mode, shadows ? (m_lighting->softShadows ? 2 : 1) : 0);
}

GlProgram& GlBackend::UseBall(int mode, bool receiveShadows) {
    const bool shadows = receiveShadows && m_lighting && m_lighting->shadowLight >= 0 && mode == MODE_LIT;
    return UseVariant(true, mode, shadows ? (m_lighting->softShadows ? 2 : 1) : 0);
}

void GlBackend::SetCamera(const FrameLighting& L, const CameraView& v) {
    // Keeps pointers, not copies: both objects must stay alive for as long as programs are used
    // with this camera.
    m_lighting = &L;
    m_view = &v;
    ++m_stamp;
}

void GlBackend::BeginFrame() {
    // Resizes handled by the previous frame's PollEvents are picked up here, before anything is
    // drawn.
    if (m_window->width() != m_targets.width() || m_window->height() != m_targets.height()) {
        std::string error;
        if (!m_targets.Resize(m_window->width(), m_window->height(), m_options.msaaSamples, &error))
            Log::Error("renderer: " + error);
    }
    m_targets.BindScene();
    glViewport(0, 0, m_targets.width(), m_targets.height());
    // Clearing obeys the scissor rectangle and the depth mask, so state left by earlier drawing
    // must be reset first or parts of the old frame would remain.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_overlayScissor = false;
    // Unit 1 gets the always-lit depth texture by default; unit 0 is made active again for the
    // binds that follow.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_emptyShadow);
    glActiveTexture(GL_TEXTURE0);
}

void GlBackend::EndFrame() {
    // A scissor left on by the overlay would also cut the copy to the window.
    glDisable(GL_SCISSOR_TEST);
    m_targets.Resolve();
    m_targets.BlitToWindow(m_window->width(), m_window->height());
    m_window->Present();
    m_res.EndFrame();
    // Polled last, so a size change arrives between frames and not while the targets are in use.
    m_window->PollEvents();
}

bool GlBackend::Screenshot(const std::string& path, std::string* error) {
    std::vector<unsigned char> pixels;
    m_targets.ReadPixels(pixels);
    const int w = m_targets.width(), h = m_targets.height();
    // The last argument is the row stride: four bytes a pixel, with no padding.
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        if (error) *error = "screenshot " + path + ": cannot write the PNG file";
        return false;
    }
    return true;
}

void GlBackend::SetSize(int width, int height) {
    // Leaves the render targets alone; the next BeginFrame compares sizes and follows what the
    // window really got.
    m_window->SetSize(width, height);
}

}  // namespace gl
}  // namespace engine
