/*
 * Plays a minimal ball-dropping game that tests drive by pointer and read back through the session
 * views. Frame passes input to the canvas, whose listeners call OnPress, Drop and OnNext; it then
 * handles held buttons and shows the end screen once the buttons are empty. Level, Buttons and
 * Records build their answers afresh from the same public fields, which tests may also change
 * directly. Derived games override Frame or Level and call the base version first.
 */
#pragma once
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "support/UiBox.h"

namespace test {

/// A small game behind the session interface on a real headless host: spawn buttons are
/// event triggers on a real canvas that drop a "ball" at once and every `interval` frames
/// while held, a level that is won once every ball is in, and a level-won screen whose
/// btnNext builds the next level. Only pointer input reaches it, as in the real game.
class FakeGame : public app::GameSession {
  public:
    // Held for 30 frames, a button drops one ball at the press and more at frames 12 and 24, three
    // in all.
    static constexpr int INTERVAL_FRAMES = 12;

    // heldFrames restarts at each press, while presses runs on over all levels, so tests can
    // compare it with a total.
    struct SpawnButton {
        engine::GameObject* object = nullptr;
        int ballCount = 0;
        bool held = false;
        int heldFrames = 0;
        int presses = 0;
    };

    // Declared before the other members, so the host is built first and destroyed last among them.
    app::GameHost host{{}};
    engine::GameObject* canvas = nullptr;
    engine::GameObject* endScreen = nullptr;
    std::vector<SpawnButton> buttons;
    Korvo::Game game;
    nlohmann::json events = nlohmann::json::array();
    int levelNumber = 1;
    // Rises together with levelNumber but starts at 100, so code that mixes up the two gets a
    // visibly wrong number.
    int levelSerial = 100;
    // Copied into the buttons at construction and at each OnNext. A later change leaves the
    // current level's counts alone, though Level reports the new total at once.
    int ballsPerButton = 3;
    std::vector<app::BallView> balls;
    int nextClicks = 0;
    int pauses = 0;
    std::string bossType = "None";

    FakeGame() {
        engine::Application::ResetForTests();
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        engine::GameObject* row = UiBox("bottomButtonGroup", canvas, {0, -800}, {1000, 200});
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* b = UiBox("btnSpawn", row, {-300.f + 600.f * float(i), 0}, {200, 200});
            b->AddComponent<engine::Image>();
            auto* trigger = b->AddComponent<engine::EventTrigger>();
            // The listeners capture the index, not a reference to the element: buttons is still
            // growing here, and push_back may move its elements.
            trigger->onPointerDown.AddListener([this, i] { OnPress(i); });
            trigger->onPointerUp.AddListener([this, i] { buttons[i].held = false; });
            buttons.push_back({b, ballsPerButton});
        }
        endScreen = UiBox("gameEndGroupV1", canvas, {0, 0}, {1080, 1920});
        endScreen->AddComponent<engine::Image>();
        engine::GameObject* next = UiBox("btnNext", endScreen, {0, -300}, {400, 150});
        next->AddComponent<engine::Image>();
        next->AddComponent<engine::Button>()->onClick.AddListener([this] { OnNext(); });
        endScreen->SetActive(false);
        engine::GameObject* label = UiBox("txtLevel", canvas, {0, 800}, {400, 100});
        label->AddComponent<engine::Text>()->text = "Level 1";
    }

    void OnPress(int i) {
        buttons[i].held = true;
        buttons[i].heldFrames = 0;
        ++buttons[i].presses;
        Drop(i);
    }
    void Drop(int i) {
        // A press on an empty button is still counted in presses, but adds no ball and no event.
        if (buttons[i].ballCount <= 0) return;
        --buttons[i].ballCount;
        app::BallView ball;
        // Ids start at 1 and are unique within a level, as balls only grows until OnNext clears
        // it; the next level uses the same ids again.
        ball.id = int(balls.size()) + 1;
        ball.size = i == 0 ? "XL" : "S";
        ball.screen = {270, 600};
        balls.push_back(ball);
        events.push_back({{"name", "drop"}, {"value", 1}, {"params", {{"button", i}}}});
    }
    // Hides the screen and refills the buttons in one call. If the counts stayed at zero, the next
    // Frame would find the level won and show the screen again. Events and press counts are kept
    // across levels.
    void OnNext() {
        ++nextClicks;
        endScreen->SetActive(false);
        ++levelNumber;
        ++levelSerial;
        balls.clear();
        for (SpawnButton& b : buttons) b.ballCount = ballsPerButton;
    }
    // Looks at what is left in the buttons, so a level is won as soon as the last ball is dropped.
    bool Won() const {
        for (const SpawnButton& b : buttons) {
            if (b.ballCount > 0) return false;
        }
        return true;
    }

    // --- GameSession ---
    void Frame() override {
        // Input is handled first, so a press made in this frame already counts as held frame 1 in
        // the loop below.
        host.Frame();
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (!buttons[i].held) continue;
            if (++buttons[i].heldFrames % INTERVAL_FRAMES == 0) Drop(int(i));
        }
        if (Won() && !endScreen->activeSelf()) endScreen->SetActive(true);
    }
    std::optional<app::LevelView> Level() const override {
        app::LevelView v;
        v.serial = levelSerial;
        v.number = levelNumber;
        v.templateName = "tube_test";
        v.totalBall = ballsPerButton * int(buttons.size());
        // Follows the end screen rather than Won(), so the state stays "Play" until Frame has
        // shown the screen.
        v.stateGame = endScreen->activeSelf() ? "GameEnd" : "Play";
        v.balls = balls;
        v.allBalls = int(balls.size());
        v.boss.type = bossType;
        return v;
    }
    std::vector<app::SpawnButtonView> Buttons() const override {
        std::vector<app::SpawnButtonView> out;
        for (const SpawnButton& b : buttons) {
            const engine::Rect r = b.object->GetComponent<engine::RectTransform>()->ScreenRect();
            // Takes the parents into account, so a hidden row reports its buttons as inactive.
            out.push_back({b.object->activeInHierarchy(),
                           b.ballCount,
                           0,
                           0.2f,
                           {r.x + r.width / 2, r.y + r.height / 2}});
        }
        return out;
    }
    nlohmann::json Records() const override {
        return {{"Game", Korvo::Game::Fields().ToJson(game)}, {"PlayerSecret", {{"level", levelNumber}}}};
    }
    void SetField(const std::string& path, const nlohmann::json& value) override {
        // Only the Game record can be written; a path such as "PlayerSecret.level" throws,
        // although Records shows that value. The prefix is 5 characters long, so "Game.isHaveShop"
        // becomes "isHaveShop".
        if (path.rfind("Game.", 0) != 0) throw std::runtime_error("no record in '" + path + "'");
        Korvo::Game::Fields().Set(game, path.substr(5), value);
    }
    std::map<std::string, bool> Popups() const override { return {{"popupRate", false}}; }
    app::AdsView Ads() const override { return {}; }
    std::optional<std::string> SteerAds(const std::string& field, const std::string&) override {
        // An empty result means the field was accepted, but nothing is stored and Ads still
        // returns its defaults.
        if (field == "fill") return std::nullopt;
        return "unknown field '" + field + "'";
    }
    nlohmann::json Events() const override { return events; }
    std::optional<std::string> Cheat(const std::string& text, const std::vector<std::string>& args) override {
        if (text != "Add Gold") return "no entry " + text;
        // The amount is only recorded as an event: "50" gives the value 50. A missing argument
        // makes at() throw, and text that isn't a number makes stoi throw.
        events.push_back(
            {{"name", "cheat"}, {"value", std::stoi(args.at(0))}, {"params", nlohmann::json::object()}});
        return std::nullopt;
    }
};

}  // namespace test
