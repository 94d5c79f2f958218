#pragma once
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A text label: UTF-8 text in a font, size (canvas units), colour and alignment inside its
/// rect, wrapped at the rect's width unless told to overflow. Labels let the pointer
/// through by default (the button image under a label is what gets pressed).
class Text : public Graphic {
  public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    Text();

    std::string text;
    /// Null: DejaVu Sans.
    FontPtr font;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    float lineSpacing = 1.f;
    /// Shrinks the size (down to resizeTextMinSize) until the text fits the rect.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    /// A drop shadow under the glyphs; alpha 0 turns it off.
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{2.f, -3.f};
    /// A rim around the glyphs, `outlineWidth` canvas units wide; alpha 0 turns it off.
    Color outlineColor = Color::Clear();
    float outlineWidth = 3.f;

    /// Shifts the text left by this many units (an input field keeps its caret in view).
    float scrollOffset = 0.f;
    /// Leaves out glyphs that do not fit the rect across (single-line fields).
    bool clipToRect = false;

    /// The layout as drawn (recomputed when anything it depends on changed).
    const TextLayoutResult& layout();
    /// The font size used after best fit.
    int appliedFontSize();
    /// Width and height of the text without wrapping, in canvas units.
    Vector2 preferredSize();
    /// Where the caret stands before byte `offset`: bottom of the line in local units, and the
    /// line's height.
    Vector2 CaretPosition(size_t offset, float* lineHeight = nullptr);

    void Populate(UIMeshWriter& out) override;

  private:
    struct Key {  // everything the layout depends on but the text itself
        const Font* font = nullptr;
        int fontSize = 0, minSize = 0, maxSize = 0;
        float scale = 0, lineSpacing = 0;
        Rect rect;
        TextAnchor alignment{};
        bool wrap = false, truncate = false, bestFit = false;
        bool operator==(const Key&) const = default;
    };
    Font* ResolveFont();
    Key CurrentKey();
    TextSettings SettingsFor(const Key& key, int size) const;

    Key m_key;
    std::string m_laidText;
    bool m_valid = false;
    int m_appliedSize = 0;
    TextLayoutResult m_layout;
};

}  // namespace engine
