#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/DrawItemsKey.h"
#include "engine/render/GlassHighlights.h"
#include "engine/render/ImpostorOcclusion.h"
#include "engine/render/ImpostorsKey.h"
#include "engine/render/OpaqueLayerKey.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ShadowCasterKey.h"
#include "engine/render/Window.h"
#include "engine/render/internal/gl/GlMeshRun.h"
#include "engine/render/internal/gl/GlProgram.h"
#include "engine/render/internal/gl/GlResources.h"
#include "engine/render/internal/gl/GlShaderSource.h"
#include "engine/render/internal/gl/GlStaticLayer.h"
#include "engine/render/internal/gl/GlTargets.h"

namespace engine::gl {

/// One corner of a ball's quad with the ball's data. Balls go to GL as plain quads, not
/// instances: software GL runs its vertex stage once per instance, a large cost per ball.
struct BallVertex {
    Vector2 corner;
    BallInstance ball;
};

class GlBackend final : public RenderBackend, private RenderContext {
  public:
    explicit GlBackend(const RendererOptions& options) : m_options(options) {}
    ~GlBackend() override;
    bool Open(std::string* error);

    int width() const override { return m_targets.width(); }
    int height() const override { return m_targets.height(); }
    void BeginFrame() override;
    void DrawShadowMap(const FrameLighting& lighting, const DrawList& casters) override;
    void DrawCamera(const DrawList& list, const FrameLighting& lighting, bool fromOverlay) override;
    void DrawCameras(std::span<DrawList* const> lists, const FrameLighting& lighting) override;
    RenderContext& overlay() override { return *this; }
    void DrawDebugLines(const CameraView& view, const std::vector<DebugLines::Line>& lines) override;
    void EndFrame() override;
    bool Screenshot(const std::string& path, std::string* error) override;
    void Finish() override { glFinish(); }
    void SetSize(int width, int height) override;
    Window* window() override { return m_window.get(); }
    FrameStats& stats() override { return m_stats; }

  private:
    /// What m_still holds: the camera's opaque picture (balls and shadows in), or all it
    /// drew (its glass and sprites too).
    enum class StillPicture { None, Opaque, Whole };

    // RenderContext
    void DrawQuads(const Texture* texture, const UiVertex* vertices, size_t quadCount) override;
    void DrawTriangles(const Texture* texture, const UiVertex* vertices, size_t vertexCount,
                       const uint32_t* indices, size_t indexCount) override;
    void SetScissor(const Rect& r) override;
    void ClearScissor() override;
    void DrawCamera(Camera& camera, const Rect& screenRect) override;
    void Upload(const Texture& texture) override { m_res.TextureName(texture); }
    uintptr_t NativeTexture(const Texture& texture) override { return m_res.TextureName(texture); }

    // scene drawing (GlSceneDraw.cpp)
    /// Binds, sets the viewport and clears, or copies `restore` back instead of clearing.
    void BeginCamera(const CameraView& v, bool fromOverlay, const GlStaticLayer* restore);
    void SetCamera(const FrameLighting& L, const CameraView& v);
    void SetLighting(GlProgram& p, const FrameLighting& L, const CameraView& v);
    void SetMaterial(GlProgram& p, const Material& m, const Texture* overrideTex);
    void DrawItem(const engine::DrawItem& it, const DrawList& list);
    // opaque meshes and their stored layer (GlOpaqueDraw.cpp)
    enum class LayerUse { None, Build, Reuse };
    LayerUse LayerFor(const DrawList& list, const FrameLighting& lighting, bool fromOverlay);
    void BuildLayer(const DrawList& list);
    /// Balls, opaque meshes (or the stored layer's shadows) and the balls' edges.
    void DrawOpaquePasses(const DrawList& list, LayerUse layer);
    /// Whether the balls and the shadow map are as they were last frame.
    bool HeldStill(const DrawList& list, const FrameLighting& lighting);
    void ApplyShadows(const DrawList& list);
    void DrawOpaque(const DrawList& list, bool shadows);
    /// `litMode` stands for MODE_LIT (the key light's share, or its shadow, for the layer).
    void DrawOpaqueItem(const engine::DrawItem& it, const DrawList& list, int litMode, bool receiveShadows);
    bool ShadowMapReady() const;
    static Bounds WorldBox(const engine::DrawItem& it, const DrawList& list);
    // ball impostors (GlImpostorDraw.cpp)
    /// interior: only the pixels a ball covers fully (DrawBallEdges does the rest), else
    /// alpha to coverage for multisampling.
    void DrawBalls(const DrawList& list, bool interior);
    void DrawBallEdges(const DrawList& list);
    Rect BallScreenBounds(const DrawList& list) const;
    void DrawBallCasters(const FrameLighting& lighting, const DrawList& casters);
    void DrawBallInstances(const std::vector<BallInstance>& balls);
    void DrawTransparent(const DrawList& list);
    // later cameras' balls over earlier ones (GlBallCover.cpp)
    /// The first later camera whose balls are drawn over `camera`'s picture whatever it
    /// holds, or null.
    static const DrawList* CoveringBalls(std::span<DrawList* const> lists, size_t camera);
    /// Those balls' cores into the depth buffer at the near plane, so the camera's own
    /// draws there are turned away before shading.
    void DrawCover(const DrawList& cover);
    void DrawCoverQuads();
    /// A glass mesh, its highlight program only on the triangles that can show one.
    void DrawGlass(const engine::DrawItem& it, const DrawList& list);
    /// `count` of a mesh's indices from `first`, placed as `it`.
    void DrawItemPart(const engine::DrawItem& it, uint32_t first, uint32_t count);
    void DrawSprites(const DrawList& list);
    /// Glass, then sprites.
    void DrawBlended(const DrawList& list);
    void StoreStill(StillPicture stage);
    /// Items GlMeshRun found drawable together, in one draw.
    void DrawRun(const engine::DrawItem* items, size_t count);
    void UploadInstances(const InstanceData* data, size_t count, GLuint vao);
    void CreateBuffers();
    /// Clears the frame (black, or the colour of an empty camera's clear) unless a camera
    /// already covered it this frame.
    void ClearFrame();
    /// A camera with nothing to draw only clears: its clear waits for the next draw, which
    /// may cover it anyway. False when the camera must be drawn.
    bool DeferEmptyCamera(const DrawList& list, bool fromOverlay);
    /// Does a waiting depth clear before `next` (or any) camera draws, unless `next`
    /// clears the same pixels' depth itself.
    void SettleDepthClear(const CameraView* next);
    void RestoreOverlayScissor();

    RendererOptions m_options;
    std::unique_ptr<Window> m_window;
    GlResources m_res;
    GlTargets m_targets;
    ShadowCasterKey m_shadowKey;
    GlMeshRun m_spriteRun;
    GlStaticLayer m_layer;
    OpaqueLayerKey m_layerKey;
    bool m_layerBuilt = false;
    GlStaticLayer m_still;
    StillPicture m_stillHolds = StillPicture::None;
    /// A frame whose cameras never asked for the stored pictures may have redrawn the shadow
    /// map unseen: the still picture is then dropped.
    bool m_stillChecked = false;
    ImpostorsKey m_ballsKey;
    BlendedItemsKey m_blendedKey;
    bool m_shadowRedrawn = false;  // this frame
    /// The mesh or ball program for the current lighting, built on first use, bound, and
    /// holding the current camera's uniforms.
    GlProgram& UseMesh(int mode, bool receiveShadows, bool textured, bool highlights = true);
    GlProgram& UseBall(int mode, bool receiveShadows, bool textured);
    GlProgram& UseVariant(const ShaderVariant& key);
    /// The program for `key`, built on first use; `built` false (and `error` set) when that
    /// build failed.
    GlProgram& Variant(const ShaderVariant& key, bool* built, std::string* error);
    ShaderVariant KeyFor(bool ball, int mode, bool receiveShadows, bool textured) const;

    std::unordered_map<int, std::unique_ptr<GlProgram>> m_variants;
    GlProgram* m_program = nullptr;       // the bound variant
    GlProgram* m_boundProgram = nullptr;  // DrawOpaque's: the variant whose material is set
    const Material* m_boundMaterial = nullptr;
    const FrameLighting* m_lighting = nullptr;
    const CameraView* m_view = nullptr;
    uint64_t m_stamp = 0;
    GlProgram m_uiProgram;
    GLuint m_instanceVbo = 0;
    GLuint m_ballVao = 0, m_ballVbo = 0, m_ballIbo = 0;
    size_t m_ballIndexCapacity = 0;  // balls the index buffer has quads for
    GLuint m_uiVao = 0, m_uiVbo = 0, m_uiIbo = 0;
    GLuint m_lineVao = 0, m_lineVbo = 0;
    GLuint m_emptyShadow = 0;
    std::vector<GlassHighlights::Run> m_glassRuns;
    bool m_overlayScissor = false;
    bool m_frameCleared = false;
    Color m_frameClearColor{0, 0, 0, 1};
    bool m_depthClearPending = false;
    Rect m_depthClearRect;
    bool m_frameDrawn = false;  // a camera put something in the frame (not just cleared it)
    Rect m_scissor;
    std::vector<float> m_scratch;
    std::vector<BallInstance> m_ballScratch;
    std::vector<BallVertex> m_ballVertices;
    ImpostorOcclusion m_viewOcclusion;        // the camera's balls being drawn
    const DrawList* m_occlusionOf = nullptr;  // whose balls m_viewOcclusion holds this frame
    ImpostorOcclusion m_casterOcclusion;      // the shadow map's
    ImpostorOcclusion m_coverOcclusion;       // a later camera's, over the one being drawn
    const DrawList* m_cover = nullptr;        // that camera's lists (CoveringBalls)
    std::vector<Rect> m_coverRects;
    std::vector<UiVertex> m_coverVertices;
    GlProgram m_coverProgram;  // built when first needed
    std::vector<uint32_t> m_indexScratch;
    FrameStats m_stats;
};

}  // namespace engine::gl
