// Renders level templates filled by simulation, one PNG each, seen through the level camera:
//   plumbix_level_gallery OUT_DIR [--level "Level 3"] [--mix "Ball XL=1,Ball M=2"] [--total N]
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/time/Log.h"
#include "gameplay/AssetLibrary.h"
#include "scene/AmountProposer.h"
#include "scene/GameContent.h"
#include "scene/TemplateNames.h"

namespace {

// Adds the sun to the current scene. Picture calls it from inside the simulation's callback, next
// to the filled copy.
void Light() {
    engine::GameObject* go = engine::GameObject::Create("Sun");
    go->transform().SetRotation(engine::math::Euler({50.f, -30.f, 0.f}));
    auto* light = go->AddComponent<engine::Light>();
    light->intensity = 1.1f;
    light->shadows = engine::LightShadows::Soft;
}

// Fills one template with total balls shared out by the plan's mix and saves the view as a PNG.
// The result tells only whether the picture was written; how the simulation went is printed and
// does not affect it.
bool Picture(const GameContent& content, const std::string& level, const AmountPlan& plan, int total,
             const std::filesystem::path& out) {
    LevelFitCheck check(*content.config);
    const LevelConfig config = AmountProposer::Amounts(plan, total);
    const engine::GameObject* tube = AssetLibrary::Template(config.levelPrefab);
    const std::vector<FitDrop> drops = check.Drops(config);
    // A level without a template or without balls to drop counts as a failed picture, and no
    // simulation is run.
    if (!tube || drops.empty()) return false;
    // Set only by the callback, so it stays false if the callback does not run.
    bool ok = false;
    const FitResult r = FitSimulation::Run(
        *tube, drops, check.Options(FitOptions::Order::LargestFirst, false), [&](engine::GameObject& copy) {
            Light();
            // Works on the copy handed to the callback, not on the shared template. The camera's
            // object is made active and the component enabled, since the view needs both.
            engine::Transform* camObject = copy.transform().Find(TemplateNames::LEVEL_CAMERA);
            camObject->gameObject().SetActive(true);
            auto* cam = camObject->gameObject().GetComponent<engine::Camera>();
            cam->SetEnabled(true);
            cam->clearFlags = engine::CameraClearFlags::SolidColor;
            cam->backgroundColor = engine::Color(0.93f, 0.95f, 0.98f, 1.f);
            for (int i = 0; i < 2; ++i) engine::Renderer::RenderFrame();
            std::string error;
            ok = engine::Renderer::Screenshot(out.string(), &error);
            if (!ok) std::fprintf(stderr, "%s\n", error.c_str());
        });
    std::printf("%s -> %s (%s)\n", level.c_str(), out.string().c_str(), r.Describe().c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Context context;  // the sample's game
    engine::ContextScope scope(context);
    if (argc < 2) {
        std::fprintf(stderr, "usage: plumbix_level_gallery OUT_DIR [--level NAME] [--mix MIX] [--total N]\n");
        return 2;
    }
    std::string only, mix = "Ball XL=1,Ball L=1,Ball M=1", assets = PLUMBIX_ASSETS_DIR;
    int total = 30;
    // Options are read as pairs after the output folder. An unknown name is skipped together with
    // its value, and a last word without a partner is ignored.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string k = argv[i];
        if (k == "--level") only = argv[i + 1];
        if (k == "--mix") mix = argv[i + 1];
        if (k == "--total") total = std::atoi(argv[i + 1]);
        if (k == "--assets") assets = argv[i + 1];
    }
    engine::Log::SetFilter(engine::LogLevel::Error);
    engine::RendererOptions ro;
    ro.hidden = true;
    std::string error;
    // The renderer starts hidden and before the content is loaded; without it there is nothing to
    // take a picture with, so a failure ends the run.
    if (!engine::Renderer::Init(engine::Backend::GL, ro, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    GameContent content;
    if (auto e = content.Load(assets, false)) {
        std::fprintf(stderr, "%s\n", e->what());
        engine::SceneManager::ResetAll();
        return 1;
    }
    AmountPlan plan;
    for (size_t start = 0; start < mix.size();) {
        // Cuts the mix at commas. The default gives three parts, "Ball XL=1", "Ball L=1" and "Ball
        // M=1", so the three sizes weigh the same; a part without '=' also weighs 1.
        const size_t end = std::min(mix.find(',', start), mix.size());
        const std::string part = mix.substr(start, end - start);
        const size_t eq = part.find('=');
        plan.mix.emplace_back(part.substr(0, eq),
                              eq == std::string::npos ? 1.f : std::stof(part.substr(eq + 1)));
        start = end + 1;
    }
    std::filesystem::create_directories(argv[1]);
    int failed = 0;
    for (const std::string& level : content.templates.levels()) {
        if (!only.empty() && level != only) continue;
        // One plan serves all levels and only its template name changes. A failed picture is
        // counted and the loop goes on, so the remaining levels are still drawn.
        plan.level = level;
        failed +=
            Picture(content, level, plan, total, std::filesystem::path(argv[1]) / (level + ".png")) ? 0 : 1;
    }
    // The scenes are emptied while the renderer still runs, then the renderer is shut down.
    engine::SceneManager::ResetAll();
    engine::Renderer::Shutdown();
    return failed ? 1 : 0;
}
