/*
 * Converts event parameters held as std::any to JSON, and the SDKs' typed values to such
 * parameters. Values are matched by exact type, without numeric conversion, so an unsigned int
 * ends up as null.
 */
#include "services/controller/AnalyticParams.h"

#include <cstdint>
#include <variant>

namespace Korvo {

namespace {
template <class T>
bool Put(const std::any& value, nlohmann::json& out) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which lets
    // the caller try one type after another.
    const T* v = std::any_cast<T>(&value);
    if (v) out = *v;
    return v != nullptr;
}
}  // namespace

nlohmann::json ParamValueToJson(const std::any& value) {
    nlohmann::json out;
    if (Put<int>(value, out) || Put<std::int64_t>(value, out) || Put<long long>(value, out) ||
        Put<float>(value, out) || Put<double>(value, out) || Put<bool>(value, out) ||
        Put<std::string>(value, out))
        return out;
    // A null C string must become JSON null here, since building a string from it is undefined.
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? nlohmann::json(*text) : nullptr;
    return nullptr;
}

nlohmann::json ParamsToJson(const AnalyticParams& params) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : params) out[name] = ParamValueToJson(value);
    return out;
}

AnalyticParams ParamsFromValues(const std::map<std::string, engine::AnalyticsValue>& values) {
    AnalyticParams params;
    for (const auto& [name, value] : values) {
        // Captured by a name of its own: clang 14 cannot capture a structured binding.
        std::visit([&params, &key = name](const auto& v) { params[key] = v; }, value);
    }
    return params;
}

}  // namespace Korvo
