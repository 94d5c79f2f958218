/*
 * Drives a frame from scene to screen over one backend, with all state held per context.
 * RenderFrame samples the renderers, gathers shadow casters, builds the lighting from them, then
 * collects a draw list for each camera that has pixels before handing them over together. Overlays
 * and debug lines follow on top, and EndFrame closes the frame. Init must come before anything is
 * drawn; without a backend RenderFrame returns at once and the size, record and stats queries fall
 * back to values kept in the state.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <memory>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/InsertionSort.h"
#include "engine/core/Layers.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/input/Input.h"
#include "engine/render/ContentRect.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Window.h"
#include "engine/render/internal/gl/GlBackend.h"
#include "engine/render/internal/null/NullBackend.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

using OverlayDraw = std::function<void(RenderContext&)>;

struct Overlay {
    int id;
    int order;
    /// Shared so a frame can hold on to it without copying it: an overlay may remove itself.
    std::shared_ptr<const OverlayDraw> draw;
};

struct State {
    std::unique_ptr<RenderBackend> backend;
    Backend kind = Backend::Null;
    std::vector<Overlay> overlays;
    int nextOverlayId = 1;
    FrameLoop* installedOn = nullptr;
    FrameLighting lighting;
    DrawList casters;
    std::vector<std::unique_ptr<DrawList>> lists;  // one per camera drawn this frame
    // How many of the lists are handed out this frame; resetting it to zero reuses the lists
    // without freeing them.
    size_t listsUsed = 0;
    int width = 540, height = 960;
    float contentAspect = 0.f;
    FrameRecord emptyRecord;
    FrameStats emptyStats;
};

State& S() {
    return ContextState<State>();
}

// Takes the next pooled list, growing the pool only when it runs out: two cameras use lists 0 and
// 1, and a camera drawn from an overlay then takes list 2. Each list is its own allocation, so
// pointers already handed out survive the vector growing.
DrawList& NextList() {
    State& s = S();
    if (s.listsUsed == s.lists.size()) s.lists.push_back(std::make_unique<DrawList>());
    return *s.lists[s.listsUsed++];
}

void CollectCasters() {
    State& s = S();
    CameraView v;
    v.name = "ShadowMap";
    // An object outside the camera's view can still throw a shadow into it, so casters are not
    // culled.
    v.cull = false;
    if (Camera* c = Camera::main()) {
        v.position = c->transform().position();
        v.forward = c->transform().forward();
    }
    s.casters.Begin(v);
    for (RenderComponent* r : RenderWorld::renderers()) {
        // No layer mask applies here, unlike in CollectCamera: casters of every layer go into the
        // one shadow map.
        if (r->castShadows) r->Collect(s.casters, v);
    }
    s.casters.Finish();
}

void DrawOverlays() {
    State& s = S();
    ScratchBuffer<Overlay> sorted;  // a copy of the list: an overlay may add or remove others
    sorted->assign(s.overlays.begin(), s.overlays.end());
    // Only the order is compared, so ties stay as added: orders 5, 0, 5 for ids 1, 2, 3 run as 2,
    // 1, 3.
    InsertionSort(sorted->begin(), sorted->end(),
                  [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    for (const Overlay& o : *sorted) {
        // An overlay removed by an earlier one still runs this once, because the copied entry
        // shares its function. An empty function is skipped, since calling it would throw.
        if (o.draw && *o.draw) (*o.draw)(s.backend->overlay());
    }
}

void DrawDebug() {
    State& s = S();
    if (!DebugLines::enabled() || DebugLines::lines().empty()) return;
    Camera* cam = Camera::main();
    if (!cam) {
        auto all = Camera::allCameras();
        // Without a main camera the last one in the list supplies the view.
        if (!all.empty()) cam = all.back();
    }
    if (cam) s.backend->DrawDebugLines(CameraView::FromCamera(*cam, cam->pixelRect()), DebugLines::lines());
    // Cleared even when no camera was found, so lines do not pile up from frame to frame.
    DebugLines::Clear();
}

/// The camera's lists for this frame, or null when it has no pixels.
DrawList* CollectCamera(Camera& camera, const Rect& viewport) {
    // Checked before NextList, so a camera without pixels uses up no list.
    if (!S().backend || viewport.width <= 0 || viewport.height <= 0) return nullptr;
    DrawList& list = NextList();
    list.Begin(CameraView::FromCamera(camera, viewport));
    for (RenderComponent* r : RenderWorld::renderers()) {
        if (camera.cullingMask & Layers::Bit(r->gameObject().layer)) r->Collect(list, list.view());
    }
    list.Finish();
    return &list;
}

}  // namespace

namespace detail {
// Uses the lighting RenderFrame last built, so a camera drawn from an overlay shares the frame's
// lights and shadows. Its list comes from the same pool and leaves those of the frame's cameras
// untouched.
void RenderCameraNow(Camera& camera, const Rect& viewport, bool fromOverlay) {
    if (DrawList* list = CollectCamera(camera, viewport))
        S().backend->DrawCamera(*list, S().lighting, fromOverlay);
}
}  // namespace detail

bool Renderer::Init(Backend backend, const RendererOptions& options, std::string* error) {
    // Starting over drops the old backend, the overlays and the installed loop, so add overlays
    // after Init. If creating the GL backend then fails, the renderer is left without one.
    Shutdown();
    State& s = S();
    if (backend == Backend::GL) {
        std::string why;
        s.backend = CreateGlBackend(options, &why);
        if (!s.backend) {
            if (error) *error = why;
            Log::Error("renderer: " + why);
            return false;
        }
    } else {
        const ContentRect fit = ContentRect::Fit(options.width, options.height, options.contentAspect);
        s.backend = std::make_unique<NullBackend>(fit.width, fit.height);
    }
    s.contentAspect = options.contentAspect;
    s.kind = backend;
    // Input follows the size the backend settled on, which may differ from the one asked for.
    Input::SetScreenSize(s.backend->width(), s.backend->height());
    return true;
}

void Renderer::Shutdown() {
    State& s = S();
    s.lists.clear();
    s.listsUsed = 0;
    s.backend.reset();
    s.installedOn = nullptr;  // a later Init installs on its own loop
    s.overlays.clear();
}

bool Renderer::initialized() {
    return S().backend != nullptr;
}
Backend Renderer::backend() {
    return S().kind;
}

void Renderer::Install(FrameLoop& loop) {
    State& s = S();
    if (s.installedOn == &loop) return;
    s.installedOn = &loop;
    // The callback captures nothing and looks the state up on each run, so it does nothing harmful
    // while no backend exists.
    loop.Add(FramePhase::Render, [] { RenderFrame(); });
}

void Renderer::RenderFrame() {
    State& s = S();
    if (!s.backend) return;
    // Hands all lists back, so pointers from the frame before must not be kept past this point.
    s.listsUsed = 0;
    s.backend->stats() = {};
    s.backend->BeginFrame();
    // A renderer may enable or disable others while sampling; walk a copy.
    ScratchBuffer<RenderComponent*> renderers;
    renderers->assign(RenderWorld::renderers().begin(), RenderWorld::renderers().end());
    for (RenderComponent* r : *renderers) r->PreRender();
    // Casters are collected after PreRender, so they include what was just sampled, and before
    // BuildLighting, which reads them.
    CollectCasters();
    s.lighting = BuildLighting(s.casters);
    // A negative index means no light casts shadows, and the pass is skipped.
    if (s.lighting.shadowLight >= 0) s.backend->DrawShadowMap(s.lighting, s.casters);
    ScratchBuffer<Camera*> cameras;
    Camera::allCameras(*cameras);
    ScratchBuffer<DrawList*> lists;
    for (Camera* cam : *cameras) {
        // All lists are filled before any is drawn, because DrawCameras may use a later camera's
        // list to spare work in an earlier one.
        if (DrawList* list = CollectCamera(*cam, cam->pixelRect())) lists->push_back(list);
    }
    s.backend->DrawCameras(*lists, s.lighting);
    DrawOverlays();
    DrawDebug();
    s.backend->EndFrame();
}

void Renderer::PollEvents() {
    if (Window* w = window()) w->PollEvents();
}

int Renderer::AddOverlay(int order, std::function<void(RenderContext&)> draw) {
    State& s = S();
    // Ids are not reset by Shutdown, so an old id passed to RemoveOverlay cannot hit an overlay
    // added after a new Init.
    const int id = s.nextOverlayId++;
    s.overlays.push_back({id, order, std::make_shared<const OverlayDraw>(std::move(draw))});
    return id;
}

void Renderer::RemoveOverlay(int id) {
    auto& o = S().overlays;
    o.erase(std::remove_if(o.begin(), o.end(), [id](const Overlay& x) { return x.id == id; }), o.end());
}

bool Renderer::Screenshot(const std::string& path, std::string* error) {
    if (!S().backend) {
        if (error) *error = "screenshot " + path + ": the renderer is not initialised";
        return false;
    }
    return S().backend->Screenshot(path, error);
}

void Renderer::Finish() {
    if (S().backend) S().backend->Finish();
}

int Renderer::screenWidth() {
    return S().backend ? S().backend->width() : S().width;
}
int Renderer::screenHeight() {
    return S().backend ? S().backend->height() : S().height;
}

void Renderer::SetScreenSize(int width, int height) {
    State& s = S();
    // Clamped so neither side is below one pixel: 0 x 500 becomes 1 x 500. The size is stored even
    // without a backend, for screenWidth and screenHeight to report.
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    if (!s.backend) return;
    if (s.kind == Backend::GL) {
        s.backend->SetSize(s.width, s.height);  // the window keeps its picture's shape itself
    } else {
        const ContentRect fit = ContentRect::Fit(s.width, s.height, s.contentAspect);
        s.backend->SetSize(fit.width, fit.height);
        // Input gets the fitted size, not the requested one, to match what the cameras draw at.
        Input::SetScreenSize(fit.width, fit.height);
    }
}

const FrameRecord& Renderer::lastFrame() {
    const FrameRecord* r = S().backend ? S().backend->record() : nullptr;
    // A backend that keeps no record returns null, and the caller then gets the empty one.
    return r ? *r : S().emptyRecord;
}

const FrameStats& Renderer::stats() {
    return S().backend ? S().backend->stats() : S().emptyStats;
}

Window* Renderer::window() {
    return S().backend ? S().backend->window() : nullptr;
}

}  // namespace engine
