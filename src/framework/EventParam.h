#pragma once
#include <any>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

/// The payload of every event, passed by copy. `sender` is the raiser (or the ball an
/// event is about) as a weak reference; `p0`..`p4` are untyped values whose meaning each
/// event defines (numbers as int / int64_t / float / bool, actions as std::function<void()>,
/// object references as engine::Ref). Values not given are empty.
struct EventParam {
    engine::Ref<engine::Object> sender;
    std::any p0, p1, p2, p3, p4;

    EventParam() = default;
    explicit EventParam(engine::Ref<engine::Object> sender_, std::any p0_ = {}, std::any p1_ = {},
                        std::any p2_ = {}, std::any p3_ = {}, std::any p4_ = {})
        : sender(sender_),
          p0(std::move(p0_)),
          p1(std::move(p1_)),
          p2(std::move(p2_)),
          p3(std::move(p3_)),
          p4(std::move(p4_)) {}

    /// The sender as T, or null when it is gone or of another type.
    template <class T>
    T* SenderAs() const {
        return dynamic_cast<T*>(sender.Get());
    }

    /// The value as T, or null when it is empty or holds another type.
    template <class T>
    static const T* As(const std::any& value) {
        return std::any_cast<T>(&value);
    }

    /// Runs the action a value holds; false when it holds none.
    static bool Invoke(const std::any& value) {
        const auto* action = std::any_cast<std::function<void()>>(&value);
        if (!action || !*action) return false;
        (*action)();
        return true;
    }
};
