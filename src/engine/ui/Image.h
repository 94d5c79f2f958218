#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite (or a plain colour without one) drawn over its rect, tinted by `color`.
/// Sliced images keep the sprite's border at its size and stretch the middle; filled images
/// show `fillAmount` of the picture, cut horizontally, vertically or like a clock hand.
/// A sprite's soft shadow may spill outside the rect; only the rect takes the pointer.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// fillOrigin values: Horizontal Left/Right, Vertical Bottom/Top, Radial360 Bottom/Right/Top/Left.
    enum Origin { ORIGIN_LEFT = 0, ORIGIN_RIGHT = 1, ORIGIN_BOTTOM = 0, ORIGIN_TOP = 1 };
    enum Origin360 { ORIGIN360_BOTTOM = 0, ORIGIN360_RIGHT = 1, ORIGIN360_TOP = 2, ORIGIN360_LEFT = 3 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    /// Simple and filled: keep the sprite's aspect inside the rect.
    bool preserveAspect = false;
    /// Sliced: draw the middle (off gives a frame).
    bool fillCenter = true;
    /// Sliced: borders drawn this many times smaller.
    float pixelsPerUnitMultiplier = 1.f;

    /// Sizes the rect to the sprite's body (sprite pixels at 100 per unit) and anchors it at
    /// one point.
    void SetNativeSize();
    void Populate(UIMeshWriter& out) override;

  private:
    struct Frame;
    Frame MakeFrame() const;
    void PopulateSimple(UIMeshWriter& out, const Frame& f);
    void PopulateSliced(UIMeshWriter& out, const Frame& f);
    void PopulateFilled(UIMeshWriter& out, const Frame& f);
    void PopulateRadial(UIMeshWriter& out, const Frame& f, const Color& c);
};

}  // namespace engine
