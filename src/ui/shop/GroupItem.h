#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/shop/Item.h"

/// One grid page of shop slots (the template holds six).
class GroupItem : public engine::Behaviour {
  public:
    std::vector<engine::Ref<Item>> items;

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::Behaviour::VisitRefs(visitor);
        for (auto& item : items) visitor(item);
    }
};
