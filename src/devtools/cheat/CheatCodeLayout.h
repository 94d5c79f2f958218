#pragma once
#include <algorithm>

namespace _KorvoModules {

/// The menu's measures, from the screen size in pixels.
struct CheatCodeLayout {
    float screenW = 0, screenH = 0;
    int fontSize = 1;

    static CheatCodeLayout For(int screenWidth, int screenHeight, int fontSize) {
        return {float(screenWidth), float(screenHeight), std::max(1, fontSize)};
    }
    static int FontSizeFor(int screenWidth) { return screenWidth / 27; }

    float buttonWidth() const { return 10.f * float(fontSize); }
    float rowHeight() const { return 2.f * float(fontSize); }
    /// Top of entry `index`'s row inside the list.
    float rowTop(int index) const { return 0.1f * screenH + 1.2f * rowHeight() * float(index); }
    float contentHeight(int shown) const {
        return std::max(0.9f * screenH, 1.2f * rowHeight() * float(shown + 7));
    }
    /// Width of each text field of a row with `inputs` inputs whose labels take `labels`
    /// pixels, left of `c`.
    float fieldWidth(float c, float labels, int inputs) const {
        return inputs > 0 ? std::min(screenW / 4, (c - labels) / float(inputs)) : 0.f;
    }
    /// Where a row's inputs end and its button starts (less 10): half the screen with one
    /// input, two thirds with more.
    float inputsEnd(int inputs) const { return inputs >= 2 ? 2.f / 3.f * screenW : 0.5f * screenW; }
};

}  // namespace _KorvoModules
