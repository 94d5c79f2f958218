/*
 * Turns the loosely typed parameters of an event into the values the analytics SDKs take.
 * ToNumberOrText does the shared conversion by trying one stored type after another, and
 * ToFacebook builds on it, adding booleans and logging what it drops.
 */
#include "analytics/sinks/ParamConversion.h"

#include <cstdint>

#include "engine/time/Log.h"

namespace Korvo::ParamConversion {

namespace {
// Null when the value holds another type, where the reference form of any_cast would throw. The
// match is exact: a short or an unsigned is not found as int.
template <class T>
const T* As(const std::any& value) {
    return std::any_cast<T>(&value);
}
}  // namespace

std::string TypeName(const std::any& value) {
    const std::type_info& type = value.type();
    if (type == typeid(int)) return "int";
    if (type == typeid(std::int64_t) || type == typeid(long long)) return "int64";
    if (type == typeid(float)) return "float";
    if (type == typeid(double)) return "double";
    if (type == typeid(std::string) || type == typeid(const char*)) return "string";
    if (type == typeid(bool)) return "bool";
    // An empty any reports the type void, so it needs its own test before the fallback to the
    // type's name.
    if (!value.has_value()) return "empty";
    return type.name();
}

std::optional<engine::AnalyticsValue> ToNumberOrText(const std::any& value) {
    if (const auto* v = As<int>(value)) return std::int64_t(*v);
    if (const auto* v = As<std::int64_t>(value)) return *v;
    // Where std::int64_t is long, long long is a separate type that the line above doesn't match.
    if (const auto* v = As<long long>(value)) return std::int64_t(*v);
    if (const auto* v = As<float>(value)) return double(*v);
    if (const auto* v = As<double>(value)) return *v;
    if (const auto* v = As<std::string>(value)) return *v;
    // A null text pointer gives nothing, since building a std::string from null is undefined.
    if (const auto* v = As<const char*>(value); v && *v) return std::string(*v);
    return std::nullopt;
}

std::map<std::string, engine::AnalyticsValue> ToFacebook(const AnalyticParams& params) {
    std::map<std::string, engine::AnalyticsValue> out;
    for (const auto& [key, value] : params) {
        if (auto converted = ToNumberOrText(value)) {
            out.emplace(key, std::move(*converted));
        } else if (const auto* flag = As<bool>(value)) {
            out.emplace(key, std::string(*flag ? "true" : "false"));
        } else {
            engine::Log::Warning("Facebook param " + key + " of type " + TypeName(value) + " left out");
        }
    }
    return out;
}

}  // namespace Korvo::ParamConversion
