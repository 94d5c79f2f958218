/*
 * Brings up the engine host, renderer, event system, UI and developer GUI for the gallery, then
 * steps frames through that one host. Start must come before Frames or RunUntilQuit, because both
 * dereference the host it creates.
 */
#include "GalleryHost.h"

#include "engine/gui/DevGui.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/time/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScenePointer.h"
#include "engine/ui/UIRenderer.h"

using namespace engine;

namespace gallery {

GalleryHost::GalleryHost() = default;

GalleryHost::~GalleryHost() {
    // Shutdown runs against the order of Start: the GUI first, then the renderer, and last the
    // host whose loop both were installed on.
    DevGui::Shutdown();
    Renderer::Shutdown();
    m_host.reset();
}

bool GalleryHost::Start(const HostOptions& options, std::string* error) {
    Host::Options ho;
    ho.virtualClock = options.virtualClock;
    m_host = std::make_unique<Host>(ho);
    RendererOptions ro;
    ro.width = options.width;
    ro.height = options.height;
    ro.hidden = options.hidden;
    ro.videoDriver = options.videoDriver;
    // A failed step ends Start at once, so later installs never run.
    if (!Renderer::Init(Backend::GL, ro, error)) return false;
    Renderer::Install(m_host->loop());
    EventSystem::Install(m_host->loop());
    ScenePointer::Install();
    UIRenderer::Install();
    if (!DevGui::Init(error)) return false;
    DevGui::Install(m_host->loop());
    return true;
}

void GalleryHost::Frames(int n) {
    for (int i = 0; i < n; ++i) m_host->Frame();
}

void GalleryHost::RunUntilQuit() {
    while (!Application::QuitRequested()) m_host->Frame();
}

bool GalleryHost::Screenshot(const std::string& path, std::string* error) {
    return Renderer::Screenshot(path, error);
}

}  // namespace gallery
