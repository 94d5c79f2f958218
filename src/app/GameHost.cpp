#include "app/GameHost.h"

#include "app/ScenePointer.h"
#include "engine/input/Input.h"
#include "engine/time/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"

namespace app {
namespace {

engine::Host::Options HostOptions(const GameHost::Options& o) {
    engine::Host::Options h;
    h.virtualClock = o.virtualClock;
    h.seed = o.seed;
    h.backend = o.backend;
    h.renderer.width = o.width;
    h.renderer.height = o.height;
    h.renderer.hidden = o.hidden;
    h.renderer.title = engine::Application::productName();
    return h;
}

}  // namespace

GameHost::GameHost(const Options& options) {
    engine::Input::Reset();
    engine::EventSystem::ResetForTests();
    m_host = std::make_unique<engine::Host>(HostOptions(options));
    engine::EventSystem::Install(m_host->loop());
    ScenePointer::Install();
    // Headless runs draw nothing, so they skip building the UI's draw list every frame.
    if (backend() == engine::Backend::GL) engine::UIRenderer::Install();
}

GameHost::~GameHost() {
    m_host.reset();
    engine::EventSystem::ResetForTests();
    engine::Input::Reset();
}

void GameHost::Frame() { m_host->Frame(1.0 / 60.0); }

engine::Backend GameHost::backend() const { return engine::Renderer::backend(); }

}  // namespace app
