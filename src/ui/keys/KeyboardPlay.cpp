/*
 * Polls the keyboard once per Update and turns keys into presses of the buttons on screen. While
 * the keys are blocked, Update only lets go of the held spawn buttons; otherwise it handles the
 * digit keys first and the action keys after them. Slot i of m_Held keeps the spawn button that
 * digit key i pressed, so the release reaches that same button even if the row has changed
 * meanwhile. Action keys fire on key-down only and, apart from Escape, go through Press, which
 * ignores a hidden or disabled button.
 */
#include "ui/keys/KeyboardPlay.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "ui/UIGroup.h"
#include "ui/end/GameEndGroup.h"
#include "ui/end/GameOverGroup.h"
#include "ui/hud/InGameGroup.h"
#include "ui/popups/GroupPopup.h"

namespace {
// The digits of the main row and of the keypad.
const char* const SPAWN_KEY_NAMES[KeyboardPlay::SPAWN_KEYS][2] = {
    {"1", "keypad 1"}, {"2", "keypad 2"}, {"3", "keypad 3"}, {"4", "keypad 4"}};

// Either key counts: with 1 and keypad 1 both down, letting go of one keeps the button held.
bool SpawnKeyHeld(int i) {
    return engine::Input::GetKey(SPAWN_KEY_NAMES[i][0]) || engine::Input::GetKey(SPAWN_KEY_NAMES[i][1]);
}

bool SpawnKeyDown(int i) {
    return engine::Input::GetKeyDown(SPAWN_KEY_NAMES[i][0]) ||
           engine::Input::GetKeyDown(SPAWN_KEY_NAMES[i][1]);
}

// Null counts as not live, so callers can pass an unset reference straight in.
bool Live(const engine::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->interactable();
}

bool AnyKeyDown(std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [](const char* n) { return engine::Input::GetKeyDown(n); });
}

/// A settings popup is any popup named for its settings ("popupSettings", "PopupSetting").
bool IsSettings(const BasePopup& popup) {
    std::string name = popup.gameObject().name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII letters.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("setting") != std::string::npos;
}
}  // namespace

bool KeyboardPlay::Blocked() {
    return engine::KeyboardCapture::Captured() || !engine::EventSystem::inputEnabled() || AnyPopupOpen();
}

void KeyboardPlay::Update() {
    if (Blocked()) {
        // Without this a button held when a popup opens would stay pressed, since the key-up is
        // not looked at while blocked.
        ReleaseSpawnKeys();
        return;
    }
    UpdateSpawnKeys();
    UpdateActionKeys();
}

void KeyboardPlay::OnDisable() {
    ReleaseSpawnKeys();
}

void KeyboardPlay::UpdateSpawnKeys() {
    for (int i = 0; i < SPAWN_KEYS; ++i) {
        engine::Ref<ButtonSpawnBall>& held = m_Held[size_t(i)];
        if (held && !SpawnKeyHeld(i)) {
            ButtonSpawnBall* button = held.Get();
            // The slot is emptied first, so whatever Release sets off already finds it free.
            held = {};
            button->Release();
        }
        // Needs a fresh key-down: a digit still held when a block ends does not press again by
        // itself.
        if (!held && SpawnKeyDown(i)) {
            if (ButtonSpawnBall* button = ShownButton(i)) {
                held = engine::AsRef(button);
                button->Press();
            }
        }
    }
}

void KeyboardPlay::ReleaseSpawnKeys() {
    for (engine::Ref<ButtonSpawnBall>& held : m_Held) {
        ButtonSpawnBall* button = held.Get();
        held = {};
        if (button) button->Release();
    }
}

void KeyboardPlay::UpdateActionKeys() {
    InGameGroup* hud = ui ? ui->inGameGroup.Get() : nullptr;
    if (!hud) return;
    if (AnyKeyDown({"z", "backspace"})) Press(hud->btnUndo.Get());
    if (AnyKeyDown({"s"})) Press(hud->btnShakeTube.Get());
    if (AnyKeyDown({"r"})) Press(hud->btnRestart.Get());
    if (AnyKeyDown({"n", "return", "keypad enter"})) Press(MainButton());
    if (AnyKeyDown({"escape"})) OpenSettings();
}

// Hidden buttons are skipped without being counted: in a row of shown, hidden, shown, index 1
// gives the third button. Null when fewer are shown than the index needs.
ButtonSpawnBall* KeyboardPlay::ShownButton(int index) {
    BottomButtonGroup* row = ui ? ui->bottomButtonGroup() : nullptr;
    if (!row) return nullptr;
    int shown = 0;
    for (const auto& button : row->listBtn) {
        if (!button || !button->gameObject().activeInHierarchy()) continue;
        if (shown++ == index) return button.Get();
    }
    return nullptr;
}

// The order decides which button wins: the end screens come first, next before no-thanks, then
// retry. Tap to play is the fallback and is returned unchecked, because Press tests it.
engine::Button* KeyboardPlay::MainButton() {
    if (!ui) return nullptr;
    for (GameEndGroup* end : {ui->gameEndGroupV1.Get(), ui->gameEndGroupOld.Get()}) {
        if (!end) continue;
        if (Live(end->btnNext.Get())) return end->btnNext.Get();
        if (Live(end->btnNothank.Get())) return end->btnNothank.Get();
    }
    if (GameOverGroup* over = ui->gameOver.Get(); over && Live(over->btnRetry.Get()))
        return over->btnRetry.Get();
    InGameGroup* hud = ui->inGameGroup.Get();
    return hud ? hud->btnTapPlay.Get() : nullptr;
}

// Shows the first match in list order. Once it is open, Blocked stops Update before this point, so
// a second Escape does not come back here.
bool KeyboardPlay::OpenSettings() {
    ::GroupPopup* popups = ui ? ui->GroupPopup() : nullptr;
    if (!popups) return false;
    for (const auto& popup : popups->ListPopup()) {
        if (popup && IsSettings(*popup)) {
            popup->Show();
            return true;
        }
    }
    return false;  // this game has no settings window
}

bool KeyboardPlay::Press(engine::Button* button) {
    if (!Live(button)) return false;
    button->Click();
    return true;
}

// ListPopup includes hidden popups, so each one's active state has to be tested.
bool KeyboardPlay::AnyPopupOpen() {
    ::GroupPopup* popups = ui ? ui->GroupPopup() : nullptr;
    if (!popups) return false;
    const auto& list = popups->ListPopup();
    return std::any_of(list.begin(), list.end(),
                       [](const auto& p) { return p && p->gameObject().activeInHierarchy(); });
}

void KeyboardPlay::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(ui);
}
