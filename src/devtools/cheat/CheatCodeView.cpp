// The menu's drawing: the password prompt and the entry list, laid out in pixels from the
// screen size and FontSize.
#include <algorithm>

#include "devtools/cheat/CheatCode.h"
#include "engine/input/Input.h"

namespace _KorvoModules {
namespace {

using engine::Gui;
using engine::Rect;

float ScreenW() {
    return float(engine::Input::screenWidth());
}
float ScreenH() {
    return float(engine::Input::screenHeight());
}

constexpr engine::Color kMessageColor{1.f, 0.75f, 0.3f, 1.f};

/// The prompt's and the header's fixed pixel places are a phone's (1080 wide); a narrower
/// screen (a desktop window) takes them in proportion so the header's parts do not overlap.
float Px(float pixels) {
    // At 540 wide the factor is 0.5 and 300 becomes 150; from 1080 up it stays 1, so wide screens
    // do not stretch the places.
    return pixels * std::min(1.f, ScreenW() / 1080.f);
}

}  // namespace

void CheatCode::MakeStyles() {
    // The styles are made at the first drawing and kept from then on.
    if (m_StylesMade) return;
    const float size = float(FontSize());
    m_ButtonStyle = {size, engine::Color::White()};
    m_InputFieldStyle = {size, engine::Color::White()};
    m_LabelTextStyle = {size, engine::Color::White()};
    m_ButtonDropdownSelectedStyle = {size, engine::Color(0.f, 1.f, 1.f, 1.f)};
    m_StylesMade = true;
}

void CheatCode::OnGUI() {
    // Leaving before BeginScreen keeps the calls paired. Once the screen is begun, the draw
    // functions may return early, and EndScreen below still closes it.
    if (m_ShowCheatCodeState == ShowCheatCodeState::Hide) return;
    MakeStyles();
    Gui::BeginScreen("##cheatcode", 0.05f * ScreenW());
    if (m_ShowCheatCodeState == ShowCheatCodeState::ShowPasswordInput) {
        DrawPasswordInput();
    } else {
        DrawCheatCode();
    }
    Gui::EndScreen();
}

bool CheatCode::SizedButton(Rect r, std::string_view text, const engine::GuiStyle& style) {
    // A width of 0 asks for the text's width plus 50, and an x of 0 along with it asks for the
    // middle of the screen. On a 1080 wide screen a text of 150 gives a width of 200 at x = 540 -
    // 100 = 440. With a width given, x is taken as it is, even 0.
    if (r.width == 0) {
        r.width = Gui::TextWidth(text, style) + 50.f;
        if (r.x == 0) r.x = float(engine::Input::screenWidth() / 2) - r.width / 2;
    }
    return Gui::Button(r, text, style);
}

void CheatCode::DrawPasswordInput() {
    const float w = ScreenW(), h = ScreenH();
    // The lower three quarters of the screen work as a way out: a press there hides the prompt
    // before the text is checked in this pass.
    if (Gui::InvisibleButton({0, 0.25f * h, w, 0.75f * h}, "##outside")) {
        SetCheatCodeState(ShowCheatCodeState::Hide);
        return;
    }
    Gui::TextField({w / 4, Px(50), w / 2, Px(300)}, m_PasswordInputEditString, m_InputFieldStyle,
                   "##password", true);
    CheckPassword();
    // The text is checked at each drawing, not only on Send. When the check has changed the state,
    // the prompt stops here, so that the button below cannot set it back to Hide.
    if (m_ShowCheatCodeState != ShowCheatCodeState::ShowPasswordInput) return;
    // Send only closes the prompt: the text was already checked above in the same pass, and
    // getting here means that the check left the prompt open.
    if (SizedButton({0, Px(50 + 300) + ButtonSize().y / 2, 0, ButtonSize().y}, "Send", m_ButtonStyle))
        SetCheatCodeState(ShowCheatCodeState::Hide);
}

void CheatCode::DrawCheatCode() {
    const float w = ScreenW(), h = ScreenH(), rowH = ButtonSize().y;
    Gui::Box({0, 0, w, h}, {0.f, 0.f, 0.f, 0.5f});
    if (SizedButton({Px(20), Px(20), 0, rowH}, "Close", m_ButtonStyle)) {
        SetCheatCodeState(ShowCheatCodeState::Hide);
        return;
    }
    Gui::Label({w - Px(470), Px(20), Px(150), rowH}, "Search", m_LabelTextStyle);
    Gui::TextField({w - Px(320), Px(20), Px(300), rowH}, m_InputSearchString, m_InputFieldStyle, "##search");
    // A copy of the shared pointers, taken before the rows are drawn. An action may remove or
    // register entries, its own included, while this loop still walks the old set and keeps its
    // entries alive.
    const std::vector<CheatCodeList::Entry> shown = ShownEntries();
    const CheatCodeLayout layout = Layout();
    // On a 1080 by 1920 screen with font size 40 a row is 80 high, and 20 entries give 1.2 * 80 *
    // 27 = 2592 of content. The last row ends at 192 + 96 * 19 + 80 = 2096, so it can be scrolled
    // fully into view.
    Gui::BeginScrollView({0, 0.1f * h, w, 0.9f * h}, m_ScrollviewVector2,
                         {w, layout.contentHeight(int(shown.size()))}, "##entries");
    for (size_t i = 0; i < shown.size(); ++i) {
        // Rows reuse control ids such as "##input0"; the row's index on the id stack keeps them
        // apart.
        Gui::PushId(int(i));
        DrawEntry(*shown[i], int(i), layout.rowTop(int(i)));
        Gui::PopId();
        // The break comes after PopId and leads to EndScrollView, so both pairs stay balanced when
        // an action hides the menu midway.
        if (m_ShowCheatCodeState != ShowCheatCodeState::ShowCheatCode) break;  // an entry closed the menu
    }
    Gui::EndScrollView();
    // Open lists are drawn after the rows and outside their scroll view, so that they lie over the
    // entries below them and are not cut off with the rows. They need the dropdownRect that
    // DrawDropdown stored.
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->type == CheatCodeType::ButtonWithDropdown && shown[i]->dropdownParam.isShowOption)
            DrawDropdownList(*shown[i], int(i));
}

void CheatCode::DrawEntry(CheatCodeParam& entry, int index, float y) {
    const float rowH = ButtonSize().y;
    switch (entry.type) {
        case CheatCodeType::Button:
            if (SizedButton({0, y, 0, rowH}, entry.buttonText, m_ButtonStyle)) {
                // The old message is cleared before the action, not after it, so that what the
                // action writes is kept.
                entry.message.clear();
                if (entry.action) entry.action(entry);
            }
            break;
        case CheatCodeType::ButtonWithInputText:
            DrawButtonWithInput(entry, y);
            break;
        case CheatCodeType::ButtonWithDropdown:
            DrawDropdown(entry, index, y);
            break;
    }
}

void CheatCode::DrawButtonWithInput(CheatCodeParam& entry, float y) {
    const CheatCodeLayout layout = Layout();
    const float rowH = layout.rowHeight();
    const size_t count = entry.inputParams.size();
    // c is the right edge of the next field and moves left as fields are placed, so buttonX is
    // taken from it first. With three inputs on a 1080 wide screen c starts at 720 and the button
    // at 730. Labels of 300 in total leave (720 - 300) / 3 = 140 for each field, less than the
    // limit of 270, and the row begins at 720 - 420 - 300 = 0.
    float c = layout.inputsEnd(int(count));
    const float buttonX = c + 10;
    std::vector<float> labelWidths;
    float labelsTotal = 0;
    for (const InputParam& input : entry.inputParams) {
        labelWidths.push_back(input.label.empty() ? 0.f
                                                  : Gui::TextWidth(input.label + ": ", m_LabelTextStyle));
        labelsTotal += labelWidths.back();
    }
    const float f = layout.fieldWidth(c, labelsTotal, int(count));
    // Goes from the last input to the first. The test happens before the decrement, so the
    // unsigned k ends properly at 0 and an entry without inputs skips the loop.
    for (size_t k = count; k-- > 0;) {
        InputParam& input = entry.inputParams[k];
        const std::string id = "##input" + std::to_string(k);
        Gui::TextField({c - f, y, f, rowH}, input.value, m_InputFieldStyle, id.c_str());
        c -= f + labelWidths[k];
        if (!input.label.empty())
            Gui::Label({c, y, labelWidths[k], rowH}, input.label + ": ", m_LabelTextStyle);
    }
    // The width is worked out here instead of passing 0 to SizedButton, because the message is
    // placed after the button's right edge. It is measured before the action, which may change the
    // text.
    const float buttonW = Gui::TextWidth(entry.buttonText, m_ButtonStyle) + 50.f;
    if (SizedButton({buttonX, y, buttonW, rowH}, entry.buttonText, m_ButtonStyle)) {
        entry.message.clear();
        if (entry.action) entry.action(entry);
    }
    DrawMessage(entry, buttonX + buttonW + 10, y);
}

void CheatCode::DrawMessage(const CheatCodeParam& entry, float x, float y) {
    if (entry.message.empty()) return;
    // Works on a copy, so the smaller size and the colour do not leak into the labels drawn later.
    engine::GuiStyle style = m_LabelTextStyle;
    style.fontSize *= 0.6f;
    style.textColor = kMessageColor;
    Gui::Label({x, y, ScreenW() - x, ButtonSize().y}, entry.message, style);
}

void CheatCode::DrawDropdown(CheatCodeParam& entry, int, float y) {
    const float w = ScreenW(), rowH = ButtonSize().y;
    DropdownParam& d = entry.dropdownParam;
    float listW = 0;
    for (const std::string& option : d.options)
        listW = std::max(listW, Gui::TextWidth(option, m_ButtonStyle));
    // The list is at least three rows wide and at most 45% of the screen: with rows of 80 on 1080
    // pixels, 240 to 486, so an option of 600 is held to 486. The inner max keeps the upper bound
    // from falling below the lower one on a narrow screen, which std::clamp does not allow.
    listW = std::clamp(listW, 3 * rowH, std::max(3 * rowH, 0.45f * w));
    const std::string label = entry.buttonText + ": ";
    const float labelW = Gui::TextWidth(label, m_LabelTextStyle);
    Gui::Label({w / 2 - labelW, y, labelW, rowH}, label, m_LabelTextStyle);
    // Stored in the coordinates of the scrolled content; DrawDropdownList turns it into a place on
    // the screen.
    d.dropdownRect = {w / 2, y, listW, rowH};
    if (Gui::Button(d.dropdownRect, d.isShowOption ? "Close" : d.selected(), m_ButtonStyle))
        d.isShowOption = !d.isShowOption;
}

void CheatCode::DrawDropdownList(CheatCodeParam& entry, int index) {
    DropdownParam& d = entry.dropdownParam;
    const float o = 0.9f * ButtonSize().y;
    // Up to ten options show at once and the rest scroll: with rows of 80 an option is 72 high, so
    // 15 options make a window of 720 over 1080 of content.
    const float height = std::min(10 * o, o * float(d.options.size()));
    // Under the button as it is on screen: the list's rows scroll with the entries.
    const Rect area{d.dropdownRect.x,
                    0.1f * ScreenH() + d.dropdownRect.y + d.dropdownRect.height - m_ScrollviewVector2.y,
                    d.dropdownRect.width, height};
    // With a screen height of 1920, a button at y 400, rows of 80 and a scroll of 150, the area
    // starts at 192 + 400 + 80 - 150 = 522. The index tells apart the areas of several open lists.
    Gui::BeginArea(area, index);
    Gui::BeginScrollView({0, 0, area.width, area.height}, d.scrollViewVector,
                         {area.width, o * float(d.options.size())}, "##options");
    Gui::Box({0, 0, area.width, o * float(d.options.size())}, {0.1f, 0.1f, 0.1f, 0.95f});
    for (size_t k = 0; k < d.options.size(); ++k) {
        Gui::PushId(int(k));
        const engine::GuiStyle& style = int(k) == d.value ? m_ButtonDropdownSelectedStyle : m_ButtonStyle;
        const bool picked = Gui::Button({0, o * float(k), area.width, o}, d.options[k], style);
        Gui::PopId();
        // The choice is stored and the list closed before the action runs, since actions read
        // d.value or selected(). The loop then ends, as an action may have changed the options;
        // the End calls below still run.
        if (picked) {
            d.isShowOption = false;
            d.value = int(k);
            entry.message.clear();
            if (entry.action) entry.action(entry);
            break;
        }
    }
    Gui::EndScrollView();
    Gui::EndArea();
}

}  // namespace _KorvoModules
