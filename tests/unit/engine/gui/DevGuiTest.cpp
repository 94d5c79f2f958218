/*
 * Tests the developer GUI without a real display: clicks, typing, its priority over the game UI,
 * the overlay, the log viewer and the frame rate readout. The fixture installs input, the event
 * system and the GUI on the host's loop and registers one window. Tests either set ImGui's io
 * directly and call BuildFrame, or inject input and step the host, which takes it through the
 * whole loop. ImGui counts y from the top and Input from the bottom, so points must be converted
 * between them.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <thread>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/gui/DevGui.h"
#include "engine/gui/FpsDisplay.h"
#include "engine/gui/LogViewer.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

/// A developer window at a fixed place with one button; remembers where ImGui put it.
struct DevGuiTest : ::testing::Test {
    test::TestHost host;
    int presses = 0;
    // The window callback refreshes these on each built frame. They mean nothing before the first
    // one, which is why the constructor ends with a BuildFrame.
    ImVec2 buttonMin, buttonMax;
    std::string typed;

    DevGuiTest() {
        Log::SetEcho(false);
        Input::Reset();
        Input::SetScreenSize(540, 960);
        host.loop.Add(FramePhase::PollInput, [] { Input::BeginFrame(); });
        EventSystem::Install(host.loop);
        EXPECT_TRUE(DevGui::Init());
        DevGui::Install(host.loop);
        // The callback captures this, so it must not run once the fixture is gone; the destructor
        // shuts the GUI down first.
        DevGui::AddWindow([this] {
            ImGui::SetNextWindowPos(ImVec2(20, 20));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("Cheats", nullptr, ImGuiWindowFlags_NoMove);
            if (ImGui::Button("Add gold")) ++presses;
            buttonMin = ImGui::GetItemRectMin();
            buttonMax = ImGui::GetItemRectMax();
            char buf[64] = {};
            // Copies at most 63 characters into the zeroed buffer, so a terminator always remains.
            // The text goes back to typed only when ImGui reports an edit.
            typed.copy(buf, sizeof(buf) - 1);
            if (ImGui::InputText("Password", buf, sizeof(buf))) typed = buf;
            ImGui::End();
        });
        DevGui::BuildFrame();  // lays the window out once
    }
    ~DevGuiTest() override {
        DevGui::Shutdown();
        Input::Reset();
        Log::SetEcho(true);
    }
    // In ImGui's coordinates, with y growing downwards. A centre at y 60 is y 900 for Input on the
    // 960 pixel high screen.
    ImVec2 ButtonCentre() const { return {(buttonMin.x + buttonMax.x) / 2, (buttonMin.y + buttonMax.y) / 2}; }
    /// The same point in screen pixels, origin bottom-left.
    Vector2 ButtonOnScreen() const { return {ButtonCentre().x, 960.f - ButtonCentre().y}; }
};

TEST_F(DevGuiTest, AHeadlessFrameClicksThroughIo) {
    EXPECT_GT(DevGui::fontTexture()->width(), 0);
    EXPECT_FLOAT_EQ(DevGui::fontSize(), 20.f);  // 540 / 27
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ButtonCentre();
    io.MouseDown[0] = true;
    // Press and release need a built frame each, since ImGui sees the button state once per frame.
    DevGui::BuildFrame();
    EXPECT_EQ(presses, 0) << "a button fires on release";
    io.MouseDown[0] = false;
    DevGui::BuildFrame();
    EXPECT_EQ(presses, 1);
    io.MousePos = ImVec2(500, 900);  // released elsewhere after pressing: no press
    // This press lands outside the window and only the release falls on the button, so the count
    // stays at 1.
    io.MouseDown[0] = true;
    DevGui::BuildFrame();
    io.MousePos = ButtonCentre();
    DevGui::BuildFrame();
    io.MouseDown[0] = false;
    DevGui::BuildFrame();
    EXPECT_EQ(presses, 1);
}

TEST_F(DevGuiTest, AQuickTapFromInputStillClicks) {
    // Both events arrive before the same step. The GUI has to spread them over two frames, or
    // ImGui would never see the button held.
    Input::InjectPointer(PointerPhase::Down, ButtonOnScreen());
    Input::InjectPointer(PointerPhase::Up, ButtonOnScreen());
    host.Step();  // the press
    EXPECT_EQ(presses, 0);
    host.Step();  // the release, a frame later
    EXPECT_EQ(presses, 1);
}

TEST_F(DevGuiTest, TheGuiTakesPressesBeforeTheUi) {
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = CreateUIObject("Under", &canvas->transform());
    // The UI button lies under both test points, so a zero uiClicks after the first tap shows that
    // the GUI kept the press to itself.
    go->GetComponent<RectTransform>()->Stretch();  // the whole screen
    go->AddComponent<Image>();
    int uiClicks = 0;
    go->AddComponent<Button>()->onClick.AddListener([&] { ++uiClicks; });

    EXPECT_TRUE(DevGui::WantsPointer(ButtonOnScreen()));
    // The window spans x 20 to 320 and y 20 to 220 from the top. This point is at x 500 and y 860
    // from the top, well outside.
    EXPECT_FALSE(DevGui::WantsPointer({500, 100}));
    Input::InjectPointer(PointerPhase::Down, ButtonOnScreen());
    Input::InjectPointer(PointerPhase::Up, ButtonOnScreen());
    host.Step(2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(uiClicks, 0);
    Input::InjectPointer(PointerPhase::Down, {500, 100});
    Input::InjectPointer(PointerPhase::Up, {500, 100});
    host.Step(2);
    EXPECT_EQ(uiClicks, 1);
    EXPECT_EQ(presses, 1);
}

TEST_F(DevGuiTest, TypingIntoAGuiField) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(ButtonCentre().x + 60, buttonMax.y + 20);  // the field under the button
    io.MouseDown[0] = true;
    DevGui::BuildFrame();
    io.MouseDown[0] = false;
    DevGui::BuildFrame();
    // The click above gave the field the focus; without it the text would go nowhere. Backspace
    // then removes the 8, leaving "mbt".
    Input::InjectText("mbt8");
    host.Step();
    Input::InjectKey("backspace", true);
    Input::InjectKey("backspace", false);
    host.Step(3);
    EXPECT_EQ(typed, "mbt");
}

TEST_F(DevGuiTest, ItDrawsLastThroughTheOverlay) {
    ASSERT_TRUE(Renderer::Init(Backend::Null, {}));
    // The constructor has already installed the GUI on this loop. The count of before + 1 shows
    // that this second call does not lead to a second build per step.
    DevGui::Install(host.loop);
    Renderer::Install(host.loop);
    const int before = DevGui::framesBuilt();
    host.Step();
    EXPECT_EQ(DevGui::framesBuilt(), before + 1) << "built once a frame, by the overlay";
    EXPECT_GT(Renderer::lastFrame().overlayDrawCalls, 0);
    Renderer::Shutdown();
}

// The game's web and SDK workers log from their own threads while the window reads the list.
TEST_F(DevGuiTest, TheLogViewerTakesLinesFromWorkerThreadsWhileItIsRead) {
    GameObject* holder = GameObject::Create("Reporter");
    auto* viewer = holder->AddComponent<LogViewer>();
    viewer->capacity = 16;
    // Taken on the test's thread and handed to the workers, because each thread has its own
    // current context. Their scopes make the lines reach this viewer.
    engine::Context* game = engine::Context::Current();
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([game, w] {
            engine::ContextScope scope(*game);
            for (int i = 0; i < 2000; ++i)
                Log::Info("worker " + std::to_string(w) + " line " + std::to_string(i));
        });
    }
    std::size_t seen = 0;
    // Reads the list while the workers write and keeps the largest size met, which may never pass
    // the capacity.
    for (int i = 0; i < 2000; ++i) seen = std::max(seen, viewer->Shown().size());
    for (std::thread& t : workers) t.join();
    EXPECT_LE(seen, 16u);
    EXPECT_EQ(viewer->entries().size(), 16u);
    // Four workers with 2000 lines each make 8000: the count includes lines that have dropped out
    // of the 16 kept.
    EXPECT_EQ(viewer->Count(LogLevel::Log), 8000);
}

TEST_F(DevGuiTest, TheLogViewerKeepsAndFiltersMessages) {
    GameObject* holder = GameObject::Create("Reporter");
    holder->SetActive(false);
    auto* viewer = holder->AddComponent<LogViewer>();
    viewer->capacity = 3;
    Log::Info("level 12 started");
    Log::Warning("ads: no fill");
    Log::Error("config: bad field");
    Log::Info("level 12 won");
    ASSERT_EQ(viewer->entries().size(), 3u) << "hidden, it still listens; the oldest drops out";
    EXPECT_EQ(viewer->entries().front().message, "ads: no fill");
    EXPECT_EQ(viewer->Count(LogLevel::Log), 2);
    viewer->filter = "LEVEL";
    // Matching ignores case. "level 12 started" has already dropped out, so just "level 12 won" is
    // left.
    EXPECT_EQ(viewer->Shown().size(), 1u);
    viewer->filter.clear();
    viewer->showLevel[int(LogLevel::Log)] = false;
    EXPECT_EQ(viewer->Shown().size(), 2u);

    viewer->Show();
    EXPECT_TRUE(holder->activeSelf());
    // The area the GUI claims comes from the last built frame, so a frame is needed after Show and
    // again after Hide.
    DevGui::BuildFrame();
    EXPECT_TRUE(DevGui::WantsPointer({270, 500})) << "its window covers the middle of the screen";
    viewer->Hide();
    DevGui::BuildFrame();
    EXPECT_FALSE(DevGui::WantsPointer({270, 500}));
}

TEST_F(DevGuiTest, TheFrameRateFollowsRealTime) {
    GameObject* holder = GameObject::Create("Fps");
    auto* fps = holder->AddComponent<FpsDisplay>();
    fps->Show();
    host.Step(60, 1.0 / 60.0);
    EXPECT_NEAR(fps->fps(), 60.f, 0.5f);
    // Two seconds at the new rate, long enough for the reading to leave the old one behind.
    host.Step(60, 1.0 / 30.0);
    EXPECT_NEAR(fps->fps(), 30.f, 0.5f);
    EXPECT_NEAR(fps->frameMilliseconds(), 33.3f, 0.5f);
    EXPECT_FALSE(DevGui::WantsPointer({20, 950})) << "the readout lets presses through";
}

}  // namespace
