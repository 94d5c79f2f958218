#pragma once

namespace engine {

/// Where a picture of a fixed shape sits in a window of another: as large as fits, centred,
/// the rest left to bars (at the sides of a wider window, above and below a taller one).
/// Pixels, origin bottom-left.
struct ContentRect {
    int x = 0, y = 0;
    int width = 1, height = 1;

    /// `aspect` is the picture's width over its height; 0 or less fills the window.
    static ContentRect Fit(int windowWidth, int windowHeight, float aspect);
    bool Contains(float px, float py) const {
        return px >= float(x) && py >= float(y) && px < float(x + width) && py < float(y + height);
    }
};

}  // namespace engine
