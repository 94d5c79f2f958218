#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Image;
class Text;

/// A single-line text field. Pressing it focuses it (a blinking caret shows); while
/// focused it takes the typed text (Input::inputString) at the caret, backspace and delete
/// remove whole code points (UTF-8 safe), left/right/home/end move the caret, return ends the
/// edit and escape ends it restoring the text from before. Pressing elsewhere ends the edit.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    /// Most code points the text may hold; 0 for no limit.
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  ///< blinks per second
    float caretWidth = 4.f;        ///< canvas units
    Color caretColor{0.2f, 0.2f, 0.25f, 1.f};
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return m_text; }
    /// Filtered by the content type and limit; listeners hear a change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();
    /// Byte offset of the caret in text().
    size_t caretPosition() const { return m_caret; }
    void SetCaretPosition(size_t byteOffset);

    /// Typing at the caret, with the field's rules (the keyboard path uses these).
    void Insert(const std::string& utf8);
    void Backspace();
    void DeleteForward();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitRefs(RefVisitor& visitor) override;

  private:
    std::string Filter(const std::string& utf8, size_t room) const;
    void Assign(std::string text, bool notify);
    void Edited();
    void RefreshDisplay();
    void PlaceCaret();
    Image* CaretImage();

    std::string m_text;
    std::string m_original;
    size_t m_caret = 0;
    bool m_focused = false;
    float m_blinkStart = 0.f;
    Ref<Image> m_caretImage;
};

}  // namespace engine
