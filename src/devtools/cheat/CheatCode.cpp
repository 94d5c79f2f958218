/*
 * Runs the developer menu as a small state machine: hidden, password prompt, open menu. Corner
 * taps seen in Update, a matching password and Run all change state through SetCheatCodeState,
 * which also switches the game's UI input and calls the listeners. Awake registers the built-in
 * entries, and other code adds its own to the same list. Run does by text what a tester does by
 * hand: it opens the menu if needed, lets Fill put the arguments into the entry, then calls the
 * entry's action.
 */
#include "devtools/cheat/CheatCode.h"

#include <algorithm>
#include <cctype>

#include "devtools/cheat/InputNumber.h"
#include "engine/gui/DevGui.h"
#include "engine/input/Input.h"
#include "engine/time/Settings.h"
#include "engine/ui/EventSystem.h"

namespace _KorvoModules {
namespace {

std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

int CheatCode::FontSize() {
    static int s_FontSize = 0;  // fixed once the screen has a size
    // A zero result is not kept, so the next call measures again; until then callers get 1, never
    // 0.
    if (s_FontSize == 0) s_FontSize = CheatCodeLayout::FontSizeFor(engine::Input::screenWidth());
    return std::max(1, s_FontSize);
}

CheatCodeLayout CheatCode::Layout() {
    return CheatCodeLayout::For(engine::Input::screenWidth(), engine::Input::screenHeight(), FontSize());
}

engine::Vector2 CheatCode::ButtonSize() {
    const CheatCodeLayout layout = Layout();
    return {layout.buttonWidth(), layout.rowHeight()};
}

// The reference points into an entry owned by the list, so do not hold on to it: adding the same
// text again replaces that entry.
CheatCodeParam& CheatCode::AddCheatCodeButton(const std::string& buttonText, Action onClick) {
    CheatCodeParam& entry = m_List.Add(CheatCodeType::Button, buttonText);
    entry.action = std::move(onClick);
    return entry;
}

CheatCodeParam& CheatCode::AddCheatCodeButtonWithInput(const std::string& buttonText, Action onClick,
                                                       std::vector<InputParam> inputParams) {
    CheatCodeParam& entry = m_List.Add(CheatCodeType::ButtonWithInputText, buttonText);
    entry.action = std::move(onClick);
    entry.inputParams = std::move(inputParams);
    return entry;
}

CheatCodeParam& CheatCode::AddCheatCodeButtonWithDropdown(const std::string& buttonText, Action onClick,
                                                          std::vector<std::string> options,
                                                          int defaultValue) {
    CheatCodeParam& entry = m_List.Add(CheatCodeType::ButtonWithDropdown, buttonText);
    entry.action = std::move(onClick);
    entry.dropdownParam.options = std::move(options);
    entry.dropdownParam.value = defaultValue;
    return entry;
}

// The new state is stored before any listener runs, so a listener that asks for it sees the new
// one. The close steps run on every call with Hide, even if the menu was hidden already, whereas
// the open steps run only when leaving Hide.
void CheatCode::SetCheatCodeState(ShowCheatCodeState state) {
    const ShowCheatCodeState old = m_ShowCheatCodeState;
    m_ShowCheatCodeState = state;
    // Iterates over a copy, so a listener may add or remove listeners without invalidating the
    // loop.
    for (const auto& listener : std::vector(onCheatCodeStateChange))
        if (listener) listener(state);
    if (state == ShowCheatCodeState::Hide) {
        ToggleEventSystem(true);
        Tell(onCheatCodeClose);
    }
    // Going from the password prompt to the menu is not a second opening: the old state is then
    // ShowPasswordInput, so onCheatCodeOpen fires once, at the prompt.
    if (state != old && old == ShowCheatCodeState::Hide) {
        haveOpenedCheatCode = true;
        ToggleEventSystem(false);
        Tell(onCheatCodeOpen);
    }
}

void CheatCode::Tell(const std::vector<std::function<void()>>& listeners) {
    for (const auto& listener : std::vector(listeners))  // a listener may add others
        if (listener) listener();
}

void CheatCode::ToggleEventSystem(bool toggle) {
    engine::EventSystem::SetInputEnabled(toggle);
}

void CheatCode::SetPasswordText(std::string text) {
    m_PasswordInputEditString = std::move(text);
    CheckPassword();
}

void CheatCode::CheckPassword() {
    if (m_ShowCheatCodeState != ShowCheatCodeState::ShowPasswordInput) return;
    const std::string password =
        LowerText(Trimmed(engine::Settings::GetString(PASSWORD_SETTING, DEFAULT_PASSWORD)));
    // An empty stored password matches nothing; otherwise the prompt would open by itself while
    // its field is still blank.
    if (password.empty() || LowerText(Trimmed(m_PasswordInputEditString)) != password) return;
    m_HaveInputPassword = true;
    SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
}

void CheatCode::Awake() {
    RegisterBuiltIns();
}

void CheatCode::Update() {
    OnEnable();  // the developer GUI may come up after the menu
    // The comparison runs every frame too, so a prompt with no GUI drawing it still opens.
    CheckPassword();
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const engine::Vector2 screen{float(engine::Input::screenWidth()), float(engine::Input::screenHeight())};
    switch (gesture.Release(engine::Input::mousePosition(), screen, m_HaveInputPassword)) {
        case CornerGesture::Result::AskPassword:
            SetCheatCodeState(ShowCheatCodeState::ShowPasswordInput);
            break;
        case CornerGesture::Result::Open:
            SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
            break;
        case CornerGesture::Result::None:
            break;
    }
}

// A zero m_Window means that no window is registered. This check is what lets Update call the
// method every frame without adding a second one.
void CheatCode::OnEnable() {
    if (engine::DevGui::initialized() && !m_Window) m_Window = engine::DevGui::AddWindow([this] { OnGUI(); });
}

void CheatCode::OnDisable() {
    if (m_Window) engine::DevGui::RemoveWindow(m_Window);
    // Back to zero, so that a later OnEnable registers the window again.
    m_Window = 0;
}

void CheatCode::OnDestroy() {
    OnDisable();
    // Destroying an open menu must give input back to the game's UI, as no later state change will
    // do it. The close listeners are not called here.
    if (m_ShowCheatCodeState != ShowCheatCodeState::Hide) ToggleEventSystem(true);
}

// Opening comes before the lookup, since open listeners may add the very entry asked for. A menu
// that was already open stays open unless the entry closes it.
std::optional<std::string> CheatCode::Run(const std::string& buttonText,
                                          const std::vector<std::string>& args) {
    const bool wasHidden = m_ShowCheatCodeState == ShowCheatCodeState::Hide;
    if (wasHidden) SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);  // field entries come at opening
    std::optional<std::string> error;
    CheatCodeParam* found = m_List.Get(buttonText);
    if (!found) {
        error = "no developer-menu entry \"" + buttonText + "\"";
    } else {
        // The entry may replace itself while it runs; it stays alive until the run ends.
        std::shared_ptr<CheatCodeParam> entry;
        for (const CheatCodeList::Entry& e : m_List.Entries())
            if (e.get() == found) entry = e;
        error = Fill(*entry, args);
        if (!error) {
            // Clears what an earlier use left behind, so a message found after the action comes
            // from this run and is returned as the error.
            entry->message.clear();
            if (entry->action) entry->action(*entry);
            if (!entry->message.empty()) error = buttonText + ": " + entry->message;
        }
    }
    // The state is checked again because an entry may hide the menu itself, as "Show Reporter"
    // does; a second Hide would call the close listeners twice.
    if (wasHidden && m_ShowCheatCodeState != ShowCheatCodeState::Hide)
        SetCheatCodeState(ShowCheatCodeState::Hide);
    return error;
}

// Returns an error text before changing anything in the entry, or nullopt once the arguments are
// in place.
std::optional<std::string> CheatCode::Fill(CheatCodeParam& entry, const std::vector<std::string>& args) {
    const std::string name = "\"" + entry.buttonText + "\"";
    switch (entry.type) {
        case CheatCodeType::Button:
            if (!args.empty()) return name + " is a button and takes no input";
            return std::nullopt;
        case CheatCodeType::ButtonWithInputText:
            if (args.size() > entry.inputParams.size())
                return name + " has " + std::to_string(entry.inputParams.size()) + " input(s), given " +
                       std::to_string(args.size());
            // With fewer arguments than inputs, the remaining inputs keep their present values.
            for (size_t i = 0; i < args.size(); ++i) entry.inputParams[i].value = args[i];
            return std::nullopt;
        case CheatCodeType::ButtonWithDropdown: {
            DropdownParam& d = entry.dropdownParam;
            if (args.size() != 1)
                return name + " is a drop-down: give the option to pick (its text or index)";
            // Exact option text wins over an index: with options "10" and "0", the argument "0"
            // picks the second by its text, while "1" picks it by index.
            const auto at = std::find(d.options.begin(), d.options.end(), args[0]);
            if (at != d.options.end()) {
                d.value = int(at - d.options.begin());
            } else if (std::optional<int> index = ParseNumber<int>(args[0]);
                       index && *index >= 0 && size_t(*index) < d.options.size()) {
                d.value = *index;
            } else {
                return name + " has no option \"" + args[0] + "\"";
            }
            d.isShowOption = false;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace _KorvoModules
