#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/_BaseBehaviour.h"

/// A horizontal carousel: snaps the scroll view to the item nearest its centre and enlarges
/// that item while shrinking the others. Bind Onvaluechange to the view's value changes.
class ScrollSnap : public _BaseBehaviour {
  public:
    static constexpr float FLING_SPEED = 250.f;  ///< UI units per second
    static constexpr float SPACING_DELAY = 5.f;  ///< real seconds before the spacing is read
    static constexpr float MIN_SCALE = 0.85f;

    engine::Ref<engine::RectTransform> ScrollPanel;
    std::vector<engine::Ref<engine::RectTransform>> groupItem;
    engine::Ref<engine::RectTransform> _center;
    engine::Ref<engine::ScrollRect> _RectPanel;
    std::vector<float> _distance;
    bool isDragging = false;
    int bttnDistance = 0;
    int minButtonNum = 0;
    bool isRunning = false;
    bool isEnable = false;
    engine::Vector3 scale{0.0085f, 0.0085f, 0.0085f};

    void Start() override;
    void Update() override;
    void Onvaluechange();

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    engine::Routine IE_ReadSpacing();
    void AdjustSizes(int chosen);
};
