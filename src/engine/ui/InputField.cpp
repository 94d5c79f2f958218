/*
 * Edits one line of UTF-8 text, with the caret held as a byte offset at the start of a code point
 * or at the end. Typed input passes through Filter into Insert, while text set by code goes
 * through Assign, which filters it as if typed into an empty field. Focus and the EventSystem's
 * selection follow each other, with m_focused guarding against going round in circles. While
 * focused, each Update scrolls the text and places the caret. Ending the edit, by whatever route,
 * raises onEndEdit once.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

bool Allowed(InputField::ContentType type, uint32_t cp, const std::string& before) {
    if (cp < 0x20 || cp == 0x7F) return false;  // controls and line breaks: one line only
    const bool digit = cp >= '0' && cp <= '9';
    switch (type) {
        case InputField::ContentType::Standard:
            return true;
        case InputField::ContentType::IntegerNumber:
            // A minus is accepted only with nothing before it: "-5" passes, "5-" loses the minus.
            return digit || (cp == '-' && before.empty());
        case InputField::ContentType::DecimalNumber:
            return digit || (cp == '-' && before.empty()) ||
                   (cp == '.' && before.find('.') == std::string::npos);
        case InputField::ContentType::Alphanumeric:
            return digit || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    }
    return false;
}

}  // namespace

std::string InputField::Filter(const std::string& utf8, size_t room) const {
    // Checks each code point against the text as it would stand before it.
    std::string out;
    // Accepted characters are added to this copy as well, so "1-2a" typed into an empty integer
    // field gives "12".
    std::string before = m_text.substr(0, m_caret);
    for (size_t pos = 0; pos < utf8.size() && room > 0;) {
        const size_t start = pos;
        const uint32_t cp = utf8::Next(utf8, pos);
        // A bad byte sequence decodes to the replacement character as well. Comparing the source
        // bytes tells it from a real U+FFFD, which is kept.
        const bool malformed =
            cp == utf8::REPLACEMENT && utf8.compare(start, pos - start, "\xEF\xBF\xBD") != 0;
        if (malformed || !Allowed(contentType, cp, before)) continue;
        out.append(utf8, start, pos - start);
        before.append(utf8, start, pos - start);
        // Room counts code points, and rejected ones use none of it.
        --room;
    }
    return out;
}

void InputField::SetText(const std::string& text) {
    Assign(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Assign(text, false);
}

// The text is taken by value because m_text is cleared before it is read, and a reference to
// m_text would turn empty.
void InputField::Assign(std::string text, bool notify) {
    const std::string saved = m_text;
    const size_t savedCaret = m_caret;
    // Filter reads m_text up to m_caret, so both are reset; otherwise the old text would make it
    // refuse a leading minus.
    m_text.clear();
    m_caret = 0;
    std::string filtered = Filter(text, characterLimit > 0 ? size_t(characterLimit) : SIZE_MAX);
    m_text = std::move(filtered);
    m_caret = std::min(savedCaret, m_text.size());
    // The old offset may fall inside a character of the new text, so it is snapped.
    SetCaretPosition(m_caret);
    RefreshDisplay();
    // Listeners run last, with the display already up to date.
    if (notify && m_text != saved) onValueChanged.Invoke(m_text);
}

void InputField::SetCaretPosition(size_t offset) {
    offset = std::min(offset, m_text.size());
    // Snap back to the start of the code point the offset falls in.
    size_t pos = 0, start = 0;
    while (pos < offset) {
        start = pos;
        utf8::Next(m_text, pos);
    }
    // In "aé" (3 bytes) offset 2 lies inside the é: pos runs 0, 1, 3 and the caret goes to 1.
    m_caret = pos == offset ? offset : start;
    // Restarting the blink shows the caret right after a move.
    m_blinkStart = Time::unscaledTime();
}

void InputField::Insert(const std::string& utf8) {
    const size_t length = utf8::Length(m_text);
    // A limit of 0 or less means no limit. Text already over the limit leaves room for 0, not a
    // negative count.
    const size_t room = characterLimit > 0 ? size_t(std::max(0, characterLimit - int(length))) : SIZE_MAX;
    const std::string add = Filter(utf8, room);
    // Nothing accepted, so no change is announced.
    if (add.empty()) return;
    m_text.insert(m_caret, add);
    m_caret += add.size();
    Edited();
}

void InputField::Backspace() {
    if (m_caret == 0) return;
    const size_t start = utf8::Previous(m_text, m_caret);
    m_text.erase(start, m_caret - start);
    m_caret = start;
    Edited();
}

void InputField::DeleteForward() {
    if (m_caret >= m_text.size()) return;
    size_t end = m_caret;
    utf8::Next(m_text, end);
    m_text.erase(m_caret, end - m_caret);
    Edited();
}

// Call this after both m_text and m_caret are updated, since the listeners run from here.
void InputField::Edited() {
    m_blinkStart = Time::unscaledTime();
    RefreshDisplay();
    onValueChanged.Invoke(m_text);
}

void InputField::ActivateInputField() {
    if (m_focused || !IsInteractable()) return;
    // Set before selecting, so an OnSelect that this raises returns at the check above.
    m_focused = true;
    // Kept so that escape can restore it.
    m_original = m_text;
    m_caret = m_text.size();
    m_blinkStart = Time::unscaledTime();
    if (EventSystem::currentSelectedGameObject() != &gameObject())
        EventSystem::SetSelectedGameObject(&gameObject());
    PlaceCaret();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    m_focused = false;
    if (Text* t = textComponent.Get()) t->scrollOffset = 0;  // unfocused fields show their start
    if (Image* caret = m_caretImage.Get()) caret->gameObject().SetActive(false);
    // If another object has taken the selection, it is left in place.
    if (EventSystem::currentSelectedGameObject() == &gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
    // Last, so the handler finds the field fully out of focus.
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData& data) {
    (void)data;
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnUpdateSelected() {
    if (!m_focused) return;
    // Typed text first, then editing keys: a letter and a backspace in one frame mostly
    // means the letter was typed and taken back.
    if (!Input::inputString().empty()) Insert(Input::inputString());
    for (const KeyEvent& k : Input::keyEvents()) {
        // Return, escape or a listener can end the edit partway; the remaining keys are then
        // ignored.
        if (!k.down || !m_focused) continue;
        if (k.key == "backspace")
            Backspace();
        else if (k.key == "delete")
            DeleteForward();
        else if (k.key == "left")
            SetCaretPosition(utf8::Previous(m_text, m_caret));
        else if (k.key == "right") {
            size_t p = m_caret;
            if (p < m_text.size()) utf8::Next(m_text, p);
            SetCaretPosition(p);
        } else if (k.key == "home")
            SetCaretPosition(0);
        else if (k.key == "end")
            SetCaretPosition(m_text.size());
        else if (k.key == "return" || k.key == "keypad enter")
            DeactivateInputField();
        else if (k.key == "escape") {
            // Restored before deactivating, so onEndEdit receives the original text.
            Assign(m_original, true);
            DeactivateInputField();
        }
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    RefreshDisplay();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (m_focused && !IsInteractable()) DeactivateInputField();
    // Done every frame, as blinking depends on the time.
    if (m_focused) PlaceCaret();
}

void InputField::RefreshDisplay() {
    if (Text* t = textComponent.Get()) {
        t->text = m_text;
        // One line that scrolls under the caret, never wrapping out of the box.
        t->horizontalOverflow = Text::HorizontalOverflow::Overflow;
        t->clipToRect = true;
    }
    if (Graphic* p = placeholder.Get()) p->gameObject().SetActive(m_text.empty());
}

Image* InputField::CaretImage() {
    if (Image* img = m_caretImage.Get()) return img;
    Text* text = textComponent.Get();
    if (!text) return nullptr;
    // A child of the text, so that caret positions in the text's space can be used directly.
    GameObject* go = CreateUIObject("Caret", &text->transform());
    auto* img = go->AddComponent<Image>();
    // Clicks on the caret pass through to what lies under it.
    img->raycastTarget = false;
    m_caretImage = img;
    return img;
}

void InputField::PlaceCaret() {
    Image* caret = CaretImage();
    Text* text = textComponent.Get();
    if (!caret || !text) return;
    // Scroll so the caret stays inside the text's rect.
    const Rect box = text->rectTransform().rect();
    // CaretPosition already has the scroll taken off; adding it back gives the place in the
    // unscrolled line.
    const float caretX = text->CaretPosition(m_caret).x + text->scrollOffset;
    float scroll = text->scrollOffset;
    // In a box from 0 to 100 with a caret 2 wide, a caret at 130 gives a scroll of 32 and shows at
    // 98.
    if (caretX - scroll > box.xMax() - caretWidth) scroll = caretX - box.xMax() + caretWidth;
    if (caretX - scroll < box.x) scroll = caretX - box.x;
    text->scrollOffset = std::max(0.f, scroll);
    float lineHeight = 0;
    // Asked again because the scroll may just have changed.
    const Vector2 at = text->CaretPosition(m_caret, &lineHeight);
    RectTransform& rt = caret->rectTransform();
    const Vector2 pivot = text->rectTransform().pivot();
    rt.SetAnchors(pivot, pivot);  // the parent's pivot: anchored position = local point
    rt.SetPivot({0.5f, 0.f});
    rt.SetSizeDelta({caretWidth, lineHeight});
    rt.SetAnchoredPosition(at);
    caret->color = caretColor;
    const float period = caretBlinkRate > 0 ? 1.f / caretBlinkRate : 0.f;
    const float t = Time::unscaledTime() - m_blinkStart;
    // A rate of 2 gives a period of 0.5 s, with the caret shown for the first 0.25. A rate of 0 or
    // less keeps it on.
    const bool on = period <= 0 || std::fmod(t, period) < period * 0.5f;
    caret->gameObject().SetActive(on);
}

void InputField::VisitRefs(RefVisitor& visitor) {
    Selectable::VisitRefs(visitor);
    visitor(textComponent)(placeholder)(m_caretImage);
    onValueChanged.VisitRefs(visitor);
    onEndEdit.VisitRefs(visitor);
}

}  // namespace engine
