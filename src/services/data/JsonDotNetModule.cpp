#include "services/data/JsonDotNetModule.h"

#include "engine/time/Log.h"

namespace Korvo {

std::string JsonDotNetModule::Write(const nlohmann::json& value) {
    // Replacement characters instead of an exception: a profile name with a broken byte must
    // not stop the save of everything else.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> JsonDotNetModule::Read(std::string_view text, std::string_view what) {
    if (text.empty()) return std::nullopt;
    engine::Result<nlohmann::json> value = engine::Json::Parse(text);
    if (!value) {
        engine::Log::Warning(std::string(what) + ": not JSON text (" + value.Error() + "), read as nothing");
        return std::nullopt;
    }
    if (value->is_null()) return std::nullopt;
    return std::move(*value);
}

void JsonDotNetModule::ReportMismatch(std::string_view what, std::string_view error) {
    engine::Log::Warning(std::string(what) + ": JSON does not fit the record (" + std::string(error) +
                         "), read as nothing");
}

}  // namespace Korvo
