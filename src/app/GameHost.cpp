#include "app/GameHost.h"

#include "engine/gui/DevGui.h"
#include "engine/input/Input.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/ui/AdOverlay.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScenePointer.h"
#include "engine/ui/UIRenderer.h"

namespace app {
namespace {

// The game is laid out for a portrait phone screen: other windows show it whole with bars.
constexpr float PICTURE_ASPECT = 1080.f / 1920.f;

engine::Host::Options HostOptions(const GameHost::Options& o) {
    engine::Host::Options h;
    h.virtualClock = o.virtualClock;
    h.seed = o.seed;
    h.backend = o.backend;
    h.renderer.width = o.width;
    h.renderer.height = o.height;
    h.renderer.hidden = o.hidden;
    h.renderer.videoDriver = o.videoDriver;
    h.renderer.contentAspect = PICTURE_ASPECT;
    h.renderer.title = engine::Application::productName();
    h.wallStart = o.wallStart;
    return h;
}

}  // namespace

GameHost::GameHost(const Options& options) : m_options(options) {
    m_host = std::make_unique<engine::Host>(HostOptions(options));
    engine::EventSystem::Install(m_host->loop());
    engine::ScenePointer::Install();
    engine::AdOverlay::Install();
    // Headless runs draw nothing, so they skip building the UI's draw list every frame.
    if (backend() == engine::Backend::GL) engine::UIRenderer::Install();
    if (options.devGui) InstallDevGui();
}

bool GameHost::StartDrawing(std::string* error) {
    engine::Host::Options h = HostOptions(m_options);
    h.renderer.hidden = true;
    if (!engine::Renderer::Init(engine::Backend::GL, h.renderer, error)) {
        engine::Renderer::Init(engine::Backend::Null, h.renderer);
        return false;
    }
    engine::UIRenderer::Install();  // the overlays went with the old backend
    engine::AdOverlay::Install();
    return true;
}

void GameHost::InstallDevGui() {
    // The developer menu runs headless too (its logic, not its pixels).
    std::string error;
    if (!engine::DevGui::Init(&error)) {
        engine::Log::Warning("developer GUI not available: " + error);
        return;
    }
    engine::DevGui::Install(m_host->loop());
}

GameHost::~GameHost() {
    m_host.reset();
    engine::AdOverlay::Uninstall();
    engine::DevGui::Shutdown();
}

void GameHost::Frame() {
    m_host->Frame(1.0 / 60.0);
}

void GameHost::Frame(double seconds) {
    m_host->Frame(seconds);
}

engine::Backend GameHost::backend() const {
    return engine::Renderer::backend();
}

}  // namespace app
