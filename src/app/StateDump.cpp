/*
 * Gathers what the session and the UI show into one JSON object and writes it as indented text.
 * The session's records form the base; the level, buttons, UI, popups, adverts, events and
 * generator are then set under their own keys, replacing a record of the same name. Scenario
 * dumps, expectations and state files all read BuildState, so renaming a key here breaks scripts
 * that look it up.
 */
#include "app/StateDump.h"

#include "app/GameSession.h"
#include "app/UiWalk.h"
#include "engine/platform/SafeFile.h"

namespace app {

std::string StateText(const GameSession& session) {
    return BuildState(session).dump(2) + '\n';
}

// The text is complete before the write begins, so an exception while gathering the state leaves
// the file untouched.
bool WriteStateFile(const std::string& path, const GameSession& session, std::string* error) {
    return engine::WriteWholeFile(path, StateText(session), error);
}

nlohmann::json LevelJson(const LevelView* level) {
    if (!level) return nullptr;
    // Starting from array() makes a level without balls give [], where a default JSON value would
    // give null.
    nlohmann::json balls = nlohmann::json::array();
    for (const BallView& b : level->balls) {
        balls.push_back({{"id", b.id},
                         {"size", b.size},
                         {"x", b.position.x},
                         {"y", b.position.y},
                         {"z", b.position.z},
                         {"isTrigger", b.isTrigger},
                         {"isInTube", b.isInTube},
                         {"isMainBall", b.isMainBall}});
    }
    nlohmann::json effects = nlohmann::json::array();
    for (const EffectView& e : level->effects)
        effects.push_back({{"name", e.name}, {"x", e.position.x}, {"y", e.position.y}, {"z", e.position.z}});
    const BossView& boss = level->boss;
    return {{"number", level->number},
            {"template", level->templateName},
            {"totalBall", level->totalBall},
            {"stateGame", level->stateGame},
            {"checkerY", level->checkerY},
            {"touching", level->touching},
            {"balls", std::move(balls)},
            {"allBalls", level->allBalls},
            {"checkerColor", level->checkerColor},
            {"checkerLine", level->checkerLine},
            {"ghostBalls", level->ghostBalls},
            {"effects", std::move(effects)},
            {"boss",
             {{"type", boss.type},
              {"timeLeft", boss.timeLeft},
              {"dropCountdown", boss.dropCountdown},
              {"dropProgress", boss.dropProgress}}}};
}

nlohmann::json BuildState(const GameSession& session) {
    nlohmann::json state = session.Records();
    // The view must stay alive until LevelJson returns, as only a pointer to it is passed.
    const std::optional<LevelView> level = session.Level();
    state["level"] = LevelJson(level ? &*level : nullptr);

    nlohmann::json buttons = nlohmann::json::array();
    for (const SpawnButtonView& b : session.Buttons()) {
        buttons.push_back({{"active", b.active},
                           {"ballCount", b.ballCount},
                           {"size", b.size},
                           {"timeInterval", b.timeInterval}});
    }
    state["buttons"] = std::move(buttons);

    // One walk yields both parts, which are moved out to sit side by side at the top of the state.
    nlohmann::json ui = UiWalk::Dump();
    state["ui"] = std::move(ui["ui"]);
    state["uiPaths"] = std::move(ui["uiPaths"]);

    // Set before the loop so that the entry is an empty object, not missing, when there are no
    // popups.
    state["popups"] = nlohmann::json::object();
    for (const auto& [name, shown] : session.Popups()) state["popups"][name] = {{"shown", shown}};

    const AdsView ads = session.Ads();
    state["ads"] = {{"interstitialShown", ads.interstitialShown},
                    {"rewardedShown", ads.rewardedShown},
                    {"rewardedPaid", ads.rewardedPaid},
                    {"bannerShown", ads.bannerShown}};
    state["events"] = session.Events();
    state["generator"] = session.Generator();
    return state;
}

}  // namespace app
