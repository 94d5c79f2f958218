/*
 * Builds one ImGui frame per game frame and turns its draw lists into engine triangles. Each game
 * context has its own State with an ImGui context, font texture and window callbacks; Init must
 * fill it before BuildFrame or Draw do anything. Once installed, the renderer's overlay calls
 * BuildFrame and then Draw, and an end-of-frame callback builds the frame if the overlay did not.
 * BuildFrame and Draw take the process-wide ImGui lock and make their own context current before
 * touching ImGui. Input queries look at the context as the last frame left it.
 */
#include "engine/gui/DevGui.h"

#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/context/Context.h"
#include "engine/gui/GuiInput.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardCapture.h"
#include "engine/render/Renderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Ids start at 1, so callers can keep 0 for "no window".
struct GuiWindow {
    int id;
    std::function<void()> draw;
};

struct State {
    ImGuiContext* context = nullptr;
    TexturePtr font;
    float fontSize = 0.f;
    bool fontDirty = true;
    GuiInput input;
    std::vector<GuiWindow> windows;
    int nextId = 1;
    int frames = 0;
    int lastFrame = -1;
    int overlay = 0;
    bool installed = false;
    std::vector<UiVertex> vertices;  // reused: no allocation once warm
    std::vector<uint32_t> indices;

    // Covers a state that goes away without Shutdown, which nulls the pointer after destroying the
    // context.
    ~State() {
        if (context) ImGui::DestroyContext(context);
    }
};

State& S() {
    return ContextState<State>();
}

// ImGui keeps its current context in one process-wide pointer: games on other threads take
// turns with their own GUI contexts.
std::recursive_mutex& ImGuiTurn() {
    // Recursive because window callbacks run with the lock held and may call back into a method
    // here that takes it again.
    static std::recursive_mutex turn;
    return turn;
}

// A positive "gui.fontSize" setting wins. Otherwise the size follows the screen width in whole
// pixels: 1080 wide gives 40, while 270 wide gives 10 and is raised to 13.
float DefaultFontSize() {
    const double set = Settings::GetFloat("gui.fontSize", 0.0);
    if (set > 0) return float(set);
    return float(std::max(13, Input::screenWidth() / 27));
}

// Needs the right ImGui context to be current and s.fontSize to be set. Replaces atlas, texture
// and style together, so it must run outside NewFrame and Render.
void BuildFont() {
    State& s = S();
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    const std::string path =
        Settings::GetString("ui.fontDir", "/usr/share/fonts/truetype/dejavu") + "/DejaVuSans.ttf";
    ImFontConfig config;
    config.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    // The existence test comes first so that a missing file leads to the fallback font without
    // ImGui trying to open it.
    if (!std::filesystem::exists(path) || !io.Fonts->AddFontFromFileTTF(path.c_str(), s.fontSize, &config)) {
        Log::Warning("DevGui: " + path + " not found; using ImGui's built-in font");
        ImFontConfig fallback;
        fallback.SizePixels = s.fontSize;
        io.Fonts->AddFontDefault(&fallback);
    }
    io.Fonts->Build();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    // Rows copied as they are: ImGui's v = 0 is its first row, which becomes texture row 0.
    auto tex = std::make_shared<Texture>(w, h);
    tex->name = "DevGui font";
    tex->filterMode = FilterMode::Bilinear;
    tex->wrapMode = WrapMode::Clamp;
    tex->SetPixels(0, 0, w, h, pixels);
    tex->Apply();
    // The atlas keeps only a raw pointer as its texture id, so this shared pointer is what keeps
    // the texture alive while draw commands refer to it.
    s.font = tex;
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(tex.get()));
    // The style is reset before scaling because ScaleAllSizes multiplies the present values;
    // without the reset each rebuild would compound. At font size 26 the default sizes are
    // doubled.
    ImGui::GetStyle() = ImGuiStyle();
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(s.fontSize / 13.f);
    s.fontDirty = false;
}

// Unpacks ImGui's default packing, red in the lowest byte and alpha in the highest: 0xFF0000FF
// becomes opaque red.
Color FromImColor(ImU32 c) {
    return {float(c & 0xff) / 255.f, float((c >> 8) & 0xff) / 255.f, float((c >> 16) & 0xff) / 255.f,
            float((c >> 24) & 0xff) / 255.f};
}

}  // namespace

bool DevGui::Init(std::string* error) {
    std::lock_guard turn(ImGuiTurn());
    State& s = S();
    if (s.context) return true;
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    if (!s.context) {
        if (error) *error = "DevGui: ImGui could not create its context";
        return false;
    }
    // Creating a context does not make it current when another one already is, so it is selected
    // explicitly before its IO is set up.
    ImGui::SetCurrentContext(s.context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window places are not saved into the working directory
    io.LogFilename = nullptr;
    io.BackendPlatformName = "plumbix-input";
    io.BackendRendererName = "plumbix-overlay";
    // Tells ImGui it may use ImDrawCmd::VtxOffset, which Draw adds to each index.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    GuiInput::SetupKeyMap(io);
    s.fontSize = DefaultFontSize();
    BuildFont();
    s.input.Reset();
    return true;
}

// The overlay and the pointer query go before the context they work on. The final assignment also
// drops all windows, the font and the counters, so a later Init starts from defaults.
void DevGui::Shutdown() {
    std::lock_guard turn(ImGuiTurn());
    State& s = S();
    if (s.overlay) Renderer::RemoveOverlay(s.overlay);
    if (s.installed) EventSystem::SetPointerCaptureQuery(nullptr);
    if (s.context) ImGui::DestroyContext(s.context);
    s.context = nullptr;
    s = State{};
}

bool DevGui::initialized() {
    return S().context != nullptr;
}

void DevGui::Install(FrameLoop& loop) {
    State& s = S();
    EventSystem::SetPointerCaptureQuery([](Vector2 p) { return WantsPointer(p); });
    // The static makes this registration happen once per process, however many contexts call
    // Install.
    static const int s_keys = KeyboardCapture::Add([] { return WantsKeyboard(); });
    (void)s_keys;
    if (Renderer::initialized()) {
        // A repeated Install replaces the overlay instead of adding a second one, which would
        // build and draw the GUI twice.
        if (s.overlay) Renderer::RemoveOverlay(s.overlay);
        s.overlay = Renderer::AddOverlay(OVERLAY_ORDER, [](RenderContext& ctx) {
            BuildFrame();
            Draw(ctx);
        });
    }
    if (!s.installed) {
        // Without a renderer (or before its overlay ran) the frame is still built.
        loop.Add(FramePhase::EndOfFrame, [] {
            // lastFrame is set by BuildFrame, so a frame already built by the overlay is not built
            // again here.
            if (S().lastFrame != Time::frameCount()) BuildFrame();
        });
    }
    s.installed = true;
}

int DevGui::AddWindow(std::function<void()> draw) {
    State& s = S();
    s.windows.push_back({s.nextId, std::move(draw)});
    return s.nextId++;
}

void DevGui::RemoveWindow(int id) {
    std::erase_if(S().windows, [id](const GuiWindow& w) { return w.id == id; });
}

// Runs font rebuild, input, NewFrame, callbacks and Render in that order: the atlas must be
// complete and the input fed before NewFrame reads them. Does nothing before Init.
void DevGui::BuildFrame() {
    std::lock_guard turn(ImGuiTurn());
    State& s = S();
    if (!s.context) return;
    ImGui::SetCurrentContext(s.context);
    if (s.fontDirty) BuildFont();
    s.input.Feed(ImGui::GetIO());
    ImGui::NewFrame();
    // Iterating over a copy keeps the loop valid when a callback changes the list. A window added
    // meanwhile first draws in the next frame, and one removed may still draw in this one.
    const std::vector<GuiWindow> windows = s.windows;  // a window may add or remove others
    for (const GuiWindow& w : windows)
        if (w.draw) w.draw();
    ImGui::Render();
    ++s.frames;
    s.lastFrame = Time::frameCount();
}

// Converts ImGui's y-down output to the overlay's y-up coordinates, list by list, and leaves the
// scissor cleared. It uses the draw data of the last Render and returns if there is none.
void DevGui::Draw(RenderContext& ctx) {
    std::lock_guard turn(ImGuiTurn());
    State& s = S();
    if (!s.context) return;
    ImGui::SetCurrentContext(s.context);
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid) return;
    const float h = data->DisplaySize.y;
    std::vector<UiVertex>& vertices = s.vertices;
    std::vector<uint32_t>& indices = s.indices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        vertices.resize(size_t(list->VtxBuffer.Size));
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            const ImDrawVert& v = list->VtxBuffer[i];
            // Only y is flipped: with a display 720 high, y = 20 becomes 700. The uv stays as it
            // is because the atlas rows were uploaded in ImGui's order.
            vertices[size_t(i)] = {{v.pos.x, h - v.pos.y}, {v.uv.x, v.uv.y}, FromImColor(v.col)};
        }
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value and not a function, so it must
                // not be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            const ImVec4 c = cmd.ClipRect;
            if (c.z <= c.x || c.w <= c.y || cmd.ElemCount == 0) continue;
            // ClipRect holds two corners, while the scissor takes the lower-left corner and a
            // size. On a height of 720, a clip from y 20 to 120 becomes y = 600 with height 100.
            ctx.SetScissor({c.x, h - c.w, c.z - c.x, c.w - c.y});
            indices.resize(cmd.ElemCount);
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                indices[i] = uint32_t(list->IdxBuffer[int(cmd.IdxOffset + i)]) + cmd.VtxOffset;
            const auto* texture = reinterpret_cast<const Texture*>(cmd.TextureId);
            ctx.DrawTriangles(texture, vertices.data(), vertices.size(), indices.data(), indices.size());
        }
    }
    ctx.ClearScissor();
}

bool DevGui::WantsKeyboard() {
    const State& s = S();
    return s.context && (s.context->IO.WantCaptureKeyboard || s.context->IO.WantTextInput);
}

// Checks the held widget first, so a drag that leaves its window still belongs to the GUI. After
// that the point is flipped to ImGui's y-down space and tested against each window that is active,
// not hidden and accepts the mouse.
bool DevGui::WantsPointer(Vector2 screen) {
    State& s = S();
    if (!s.context) return false;
    const ImGuiContext& g = *s.context;
    if (g.ActiveId != 0 && g.IO.MouseDown[0]) return true;  // a widget is being held
    const ImVec2 p(screen.x, float(Input::screenHeight()) - screen.y);
    for (const ImGuiWindow* w : g.Windows) {
        if (!w->Active || w->Hidden || (w->Flags & ImGuiWindowFlags_NoMouseInputs)) continue;
        if (w->Rect().Contains(p)) return true;
    }
    return false;
}

float DevGui::fontSize() {
    return S().fontSize > 0 ? S().fontSize : DefaultFontSize();
}

// Only records the size; the next BuildFrame rebuilds the atlas before NewFrame. Zero, negative
// and unchanged sizes are ignored.
void DevGui::SetFontSize(float pixels) {
    State& s = S();
    if (pixels <= 0 || pixels == s.fontSize) return;
    s.fontSize = pixels;
    s.fontDirty = true;
}

const TexturePtr& DevGui::fontTexture() {
    return S().font;
}
int DevGui::framesBuilt() {
    return S().frames;
}

}  // namespace engine
