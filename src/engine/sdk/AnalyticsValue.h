#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

/// A typed analytics parameter value, as the analytics SDKs accept them.
using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

inline nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

}  // namespace engine
