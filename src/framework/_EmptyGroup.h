/*
 * Defines a group that stores itself in Pool under its own type when LocateGroup is called, and
 * hands its two references to the visitor after the base class's own.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"
#include "framework/EventInterfaces.h"
#include "framework/Pool.h"

/// The pattern of a group: puts itself into Pool.
class _EmptyGroup : public BaseBehaviour, public IGroup {
  public:
    engine::Ref<engine::GameObject> emptyObject;
    engine::Ref<engine::Transform> emptyTransform;

    void LocateGroup() override { Pool::Set<_EmptyGroup>(this); }
    void VisitRefs(engine::RefVisitor& visitor) override {
        BaseBehaviour::VisitRefs(visitor);
        visitor(emptyObject)(emptyTransform);
    }
};
