#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// Holds the controllers that survive scene loads: the first container the bus sees is kept
/// for the process, later scenes' containers are destroyed.
class StaticObjectsContainer : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> staticControllersParent;

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::Behaviour::VisitRefs(visitor);
        visitor(staticControllersParent);
    }
};
