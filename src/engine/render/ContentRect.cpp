/*
 * Finds the largest centred rectangle of a given aspect by trying the window's full height first,
 * then its full width.
 */
#include "engine/render/ContentRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

ContentRect ContentRect::Fit(int windowWidth, int windowHeight, float aspect) {
    const int w = std::max(windowWidth, 1), h = std::max(windowHeight, 1);
    ContentRect r{0, 0, w, h};
    if (aspect <= 0.f) return r;
    // A pixel of slack either way is not worth a bar.
    const int fitWidth = int(std::lround(float(h) * aspect));
    // A 1920x1080 window at aspect 4/3 gives fitWidth 1440, so x becomes 240.
    if (fitWidth < w - 1) {
        r.width = std::max(fitWidth, 1);
        r.x = (w - r.width) / 2;
    } else {
        const int fitHeight = int(std::lround(float(w) / aspect));
        if (fitHeight < h - 1) {
            r.height = std::max(fitHeight, 1);
            r.y = (h - r.height) / 2;
        }
    }
    return r;
}

}  // namespace engine
