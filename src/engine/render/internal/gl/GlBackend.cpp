/*
 * Owns the window, the shared buffers and the shader programs, and frames the drawing between
 * BeginFrame and EndFrame. Programs are built on first use and learn the camera through a stamp:
 * SetCamera raises it, and UseVariant sends the uniforms to a program whose stamp differs. Clears
 * are put off as long as possible, with the frame colour and one depth rectangle remembered until
 * something needs them or makes them pointless. A screenshot reads the picture back and adds the
 * window's bars.
 */
#include "engine/render/internal/gl/GlBackend.h"

#include <cstddef>

#include "engine/platform/SafeFile.h"
#include "engine/render/PngWriter.h"
#include "engine/render/internal/gl/GlBackendImpl.h"
#include "engine/render/internal/gl/GlDrawHelpers.h"
#include "engine/render/internal/gl/GlPassTimer.h"
#include "engine/render/internal/gl/GlShaderSource.h"
#include "engine/time/Log.h"

namespace engine {

// When Open fails halfway, the backend is destroyed on return and the caller gets null, with the
// reason left in error.
std::unique_ptr<RenderBackend> CreateGlBackend(const RendererOptions& options, std::string* error) {
    auto b = std::make_unique<gl::GlBackend>(options);
    if (!b->Open(error)) return nullptr;
    return b;
}

namespace gl {

// Without a window there is no context to call GL in. The members are destroyed after this body,
// so the window still exists here, and GL ignores names that are zero.
GlBackend::~GlBackend() {
    if (!m_window) return;
    GLuint bufs[7] = {m_instanceVbo, m_ballVbo, m_ballIbo, m_uiVbo, m_uiIbo, m_lineVbo, 0};
    glDeleteBuffers(6, bufs);
    GLuint vaos[3] = {m_ballVao, m_uiVao, m_lineVao};
    glDeleteVertexArrays(3, vaos);
    if (m_emptyShadow) glDeleteTextures(1, &m_emptyShadow);
}

// The window comes first because the GL calls after it need a context. On failure the object is
// half set up and fit only for destruction.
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
    wo.contentAspect = m_options.contentAspect;
    m_window = Window::Create(wo, error);
    if (!m_window) return false;
    if (!m_uiProgram.Build("ui", UI_VS, UI_FS, error)) return false;
    // Scene programs are built when a draw first needs them: a frame uses a few of the
    // variants, and each costs start-up time and driver memory.
    if (!m_targets.Resize(m_window->width(), m_window->height(), m_options.msaaSamples, error)) return false;
    CreateBuffers();
    return true;
}

// A vertex array records the element buffer bound while it is current, and each attribute records
// the array buffer bound at its pointer call, so the binds must come before the pointers. The
// instance buffer gets just a name here; UploadInstances attaches it to a mesh's array.
void GlBackend::CreateBuffers() {
    glGenBuffers(1, &m_instanceVbo);
    // Ball quads: four corners each, every corner with its ball's data.
    glGenVertexArrays(1, &m_ballVao);
    glBindVertexArray(m_ballVao);
    glGenBuffers(1, &m_ballVbo);
    glGenBuffers(1, &m_ballIbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_ballVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ballIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BallVertex), nullptr);
    // Three vec4s in a row feed locations 4 to 6 of BALL_VS: centre with radius, rotation and
    // colour, at 0, 16 and 32 bytes from the ball field.
    for (GLuint a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(4 + a);
        glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, sizeof(BallVertex),
                              reinterpret_cast<void*>(offsetof(BallVertex, ball) + a * 16));
    }
    // Overlay vertices: position, uv, colour.
    glGenVertexArrays(1, &m_uiVao);
    glBindVertexArray(m_uiVao);
    glGenBuffers(1, &m_uiVbo);
    glGenBuffers(1, &m_uiIbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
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
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(0));
    // Locations 1 and 2 stay disabled, so DrawDebugLines supplies the normal and texture
    // coordinates as constants.
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    // A depth texture that reads "lit" everywhere, bound when there is no shadow map.
    glGenTextures(1, &m_emptyShadow);
    glBindTexture(GL_TEXTURE_2D, m_emptyShadow);
    // All bits set is depth 1.0, the farthest value, so the default less-or-equal comparison
    // passes for any reference.
    const unsigned int far = 0xffffffffu;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &far);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFrontFace(GL_CW);  // the z flip into GL's camera space mirrors the winding
}

// Writes to built just on the call that creates the program, so the caller must start it at true.
// A failed program keeps its slot, which means the build is not tried again and the error is
// logged once.
GlProgram& GlBackend::Variant(const ShaderVariant& k, bool* built, std::string* error) {
    auto& slot = m_variants[k.Index()];
    if (!slot) {
        slot = std::make_unique<GlProgram>();
        *built =
            slot->Build(k.ball ? "ball" : "mesh", k.vertexSource(), k.fragmentSource(), error, k.Defines());
    }
    return *slot;
}

GlProgram& GlBackend::UseVariant(const ShaderVariant& k) {
    bool built = true;
    std::string error;
    GlProgram& p = Variant(k, &built, &error);
    if (!built) Log::Error("renderer: " + error);  // a failed program draws nothing
    p.Use();
    m_program = &p;
    // The stamp limits uploads to one per program and camera: 40 draws with three programs send
    // the lighting three times, as long as SetCamera isn't called in between.
    if (p.stamp != m_stamp && m_view && m_lighting) {
        SetLighting(p, *m_lighting, *m_view);
        p.stamp = m_stamp;
    }
    return p;
}

// The highlights flag is dropped outside glass, so it cannot split other modes into two identical
// programs.
GlProgram& GlBackend::UseMesh(int mode, bool receiveShadows, bool textured, bool highlights) {
    ShaderVariant k = KeyFor(false, mode, receiveShadows, textured);
    k.highlights = highlights && mode == MODE_GLASS;
    return UseVariant(k);
}

GlProgram& GlBackend::UseBall(int mode, bool receiveShadows, bool textured) {
    return UseVariant(KeyFor(true, mode, receiveShadows, textured));
}

// Clears the options a mode has no use for, so that equal programs share one slot: an unlit item
// that asks for shadows still gets 0 lights and 0 shadows. It reads m_lighting, so SetCamera has
// to come first.
ShaderVariant GlBackend::KeyFor(bool ball, int mode, bool receiveShadows, bool textured) const {
    ShaderVariant k;
    k.ball = ball;
    k.mode = mode;
    const bool lit = mode == MODE_LIT || mode == MODE_VERTEX_LIT || mode == MODE_GLASS ||
                     mode == MODE_APPLY || mode == MODE_KEY_LIGHT;
    const bool shadows = receiveShadows && m_lighting && m_lighting->shadowLight >= 0 &&
                         (mode == MODE_LIT || mode == MODE_VERTEX_LIT || mode == MODE_APPLY);
    k.shadows = shadows ? (m_lighting->softShadows ? 2 : 1) : 0;
    k.lights = lit && m_lighting ? m_lighting->count : 0;
    k.textured = textured && mode != MODE_DEPTH;
    return k;
}

// Keeps addresses, not copies: both objects must outlive the draws that follow. Raising the stamp
// makes every program's uniforms stale, even when the same camera is set again.
void GlBackend::SetCamera(const FrameLighting& L, const CameraView& v) {
    m_lighting = &L;
    m_view = &v;
    ++m_stamp;
}

// Follows a window resize before anything is drawn, then resets the per-frame flags. A failed
// resize is logged and the frame goes on.
void GlBackend::BeginFrame() {
    if (m_window->width() != m_targets.width() || m_window->height() != m_targets.height()) {
        std::string error;
        if (!m_targets.Resize(m_window->width(), m_window->height(), m_options.msaaSamples, &error))
            Log::Error("renderer: " + error);
    }
    m_targets.BindScene();
    glViewport(0, 0, m_targets.width(), m_targets.height());
    glDisable(GL_SCISSOR_TEST);
    m_frameCleared = false;  // the first camera's own clear or copy usually covers it
    m_frameClearColor = Color(0, 0, 0, 1);
    m_depthClearPending = false;
    m_frameDrawn = false;
    m_shadowRedrawn = false;
    m_stillChecked = false;
    m_overlayScissor = false;
    glActiveTexture(GL_TEXTURE1);
    // Unit 1 gets the fully lit texture until BeginCamera binds a real map.
    glBindTexture(GL_TEXTURE_2D, m_emptyShadow);
    glActiveTexture(GL_TEXTURE0);
}

// Runs its clear once, until DeferEmptyCamera takes the flag back with a new colour. It must come
// before the frame's first draw, as it wipes the whole target.
void GlBackend::ClearFrame() {
    if (m_frameCleared) return;
    m_frameCleared = true;
    m_depthClearPending = false;  // this clear takes the depth too
    GlPassTimer t("frame clear");
    m_targets.BindScene();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(m_frameClearColor.r, m_frameClearColor.g, m_frameClearColor.b, m_frameClearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Returns true when the camera needs no drawing, its clear being remembered or unnecessary; false
// means it has to be drawn as usual.
bool GlBackend::DeferEmptyCamera(const DrawList& list, bool fromOverlay) {
    const bool empty =
        list.opaque().empty() && list.transparent().empty() && list.sprites().empty() && list.balls().empty();
    if (!empty || fromOverlay) return false;
    const CameraView& v = list.view();
    if (v.clearFlags == CameraClearFlags::SolidColor) {
        // One colour is remembered for the whole frame, so a camera covering just part of it
        // cannot be put off.
        if (!SamePixels(v.viewport, Rect(0, 0, float(m_targets.width()), float(m_targets.height()))))
            return false;
        // The frame is this colour until something draws; a later camera's own clear or
        // stored picture makes the clear unneeded.
        m_frameCleared = false;
        m_frameClearColor = v.background;
        m_depthClearPending = false;
        return true;
    }
    if (v.clearFlags != CameraClearFlags::Depth) return true;
    // There is room for one waiting rectangle: with the left half waiting and the right half
    // arriving, the left is cleared now and the right waits.
    if (m_depthClearPending && !SamePixels(m_depthClearRect, v.viewport)) SettleDepthClear(nullptr);
    m_depthClearPending = true;
    m_depthClearRect = v.viewport;
    return true;
}

// Carries out the waiting depth clear, or drops it if the next camera clears it anyway: a left
// half of 960 pixels lies within a full 1920 view that clears depth. Passing null forces the
// clear.
void GlBackend::SettleDepthClear(const CameraView* next) {
    if (!m_depthClearPending) return;
    m_depthClearPending = false;
    // A camera that clears the depth over the same pixels makes the earlier clear unneeded.
    const bool clearsDepth = next && next->clearFlags != CameraClearFlags::Nothing;
    const Rect& r = m_depthClearRect;
    // Half a pixel of slack absorbs fractions that rounding would remove.
    const bool within = next && r.x >= next->viewport.x - 0.5f && r.y >= next->viewport.y - 0.5f &&
                        r.x + r.width <= next->viewport.x + next->viewport.width + 0.5f &&
                        r.y + r.height <= next->viewport.y + next->viewport.height + 0.5f;
    if (clearsDepth && within) return;
    // A frame clear still owed has to go first; run later, it would wipe what was drawn since.
    ClearFrame();
    m_targets.BindScene();
    SetViewport(r);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlBackend::EndFrame() {
    ClearFrame();  // nothing drew: a black frame
    // The scissor also limits framebuffer blits, so a leftover rectangle would cut the copies
    // below.
    glDisable(GL_SCISSOR_TEST);
    {
        GlPassTimer t("resolve");
        m_targets.Resolve();
    }
    // The offscreen driver's surface is never shown: nothing to copy there.
    if (m_window->videoDriver() != "offscreen") {
        GlPassTimer t("blit");
        m_targets.BlitToWindow(m_window->content(), m_window->drawableWidth(), m_window->drawableHeight());
    }
    {
        GlPassTimer t("present");
        m_window->Present();
    }
    // A frame that made no still-picture check may have changed the image, so the stored one no
    // longer counts.
    if (!m_stillChecked) m_stillHolds = StillPicture::None;
    m_res.EndFrame();
}

namespace {
// `picture` (rows top first, RGBA) placed at `at` (bottom-left origin) in a black window.
std::vector<unsigned char> WithBars(const std::vector<unsigned char>& picture, const ContentRect& at,
                                    int width, int height) {
    std::vector<unsigned char> out(size_t(width) * size_t(height) * 4, 0);
    // The buffer starts as zeros, so setting each fourth byte makes the bars opaque black.
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    // Turns the bottom-left origin into a row from the top: a window 1080 high with a picture 880
    // high at y = 100 has 100 rows above it.
    const int top = height - at.y - at.height;  // rows from the top above the picture
    for (int row = 0; row < at.height; ++row) {
        const int y = top + row;
        if (y < 0 || y >= height) continue;
        const size_t from = size_t(row) * size_t(at.width) * 4;
        const size_t to = (size_t(y) * size_t(width) + size_t(std::max(at.x, 0))) * 4;
        // Cuts a row at the window's right edge. Rows are read at.width pixels apart, so the
        // picture must be exactly that wide.
        const size_t bytes = size_t(std::min(at.width, width - std::max(at.x, 0))) * 4;
        std::copy_n(picture.begin() + long(from), bytes, out.begin() + long(to));
    }
    return out;
}
}  // namespace

// Reads the resolved frame, so it shows what the last Resolve copied, not cameras drawn since.
bool GlBackend::Screenshot(const std::string& path, std::string* error) {
    std::vector<unsigned char> pixels;
    m_targets.ReadPixels(pixels);
    int w = m_targets.width(), h = m_targets.height();
    const ContentRect& at = m_window->content();
    if (at.width != m_window->drawableWidth() || at.height != m_window->drawableHeight()) {
        // The whole window, as the player sees it: the picture between its bars.
        pixels = WithBars(pixels, at, m_window->drawableWidth(), m_window->drawableHeight());
        w = m_window->drawableWidth();
        h = m_window->drawableHeight();
    }
    // Encoded in memory and written with every byte checked: a full disk is a failure, not a
    // picture that was never stored.
    const std::string png = EncodePng(pixels.data(), w, h);
    if (png.empty()) {
        if (error) *error = "screenshot " + path + ": cannot encode the PNG";
        return false;
    }
    return WriteWholeFile(path, png, error);
}

// Just asks the window; the render targets follow at the next BeginFrame, which compares the
// sizes.
void GlBackend::SetSize(int width, int height) {
    m_window->SetSize(width, height);
}

}  // namespace gl
}  // namespace engine
